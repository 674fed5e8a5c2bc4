#pragma once
// The room report screen: room income, room use and the booking history are
// this one period report (ReportScreen.h) configured three times. It adds the
// room choice (all rooms, or the rooms whose code starts with a text), the
// agent choice where the report has one (all, the agents whose code or name
// starts with a text, or none), the sort choice, the grid click that takes
// the row's room and agent into the fields, and the print-out in the bill
// language. What each report selects and prints is in room_reports.h; its
// captions, grid columns and fields are its unit's.

#include "reports/ReportScreen.h"
#include "reports/room_reports.h"

namespace platform {
class RadioGroup;
}

namespace reports {

class RoomScreen : public ReportScreen {
    Q_OBJECT
public:
    // A report with its own captions (besides those room income and room use
    // share) and its grid columns.
    RoomScreen(room_reports::RoomReport report, std::span<const captions::Row> captions,
               std::span<const GridColumn> columns, QWidget* parent);

    platform::RadioGroup* RadioGroup1 = nullptr;  // room choice: all, one room
    QLabel* Label13 = nullptr;
    QLineEdit* Edit1 = nullptr;                   // start of the room code
    platform::RadioGroup* RadioGroup2 = nullptr;  // agent choice; none in room use
    QLabel* Label16 = nullptr;
    QLineEdit* Edit4 = nullptr;                   // start of the agent's code or name
    platform::RadioGroup* RadioGroup3 = nullptr;  // sort
    QPushButton* SpeedButton4 = nullptr;          // print-out

    // Handlers.
    void RadioGroup1Click();  // the room field follows the room choice
    void RadioGroup2Click();  // the agent field follows the agent choice
    void RadioGroup3Click() { RadioGroup1Click(); }
    void DBGrid1CellClick() override;

protected:
    Statement lineStatement() const override;
    std::optional<Statement> discountStatement() const override;
    void calculate(CalcRow& row) const override;
    void firstActivation() override;

private:
    room_reports::RoomQuery query() const;
    // Shows a search field and its prompt, emptied and focused, or hides them.
    void showSearch(QLabel* prompt, QLineEdit* field, bool shown, bool setPrompt);

    room_reports::RoomReport report_;
};

}  // namespace reports
