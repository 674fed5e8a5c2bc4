#pragma once
// The nights label's texts of the stay screen, written both by the document
// shown and by the nights and booking steps. Included only by the stay
// screen's own files.

#include "core/captions.h"

namespace cmobile {

// The nights label: a prefix, the count and a suffix. Where a writer leaves
// a language's label as it was, its texts are "".
struct NightsTexts {
    captions::Texts prefix;
    captions::Texts suffix;
};

// The language switch and the take-over.
inline const NightsTexts NIGHTS_EVERY_LANGUAGE = {{"จำนวน ", " total ", " ຂຳນວນ "},
                                                  {" คืน ", " night ", " night "}};
// The screen's refresh and Cancel.
inline const NightsTexts NIGHTS_SHOWN = {{"จำนวน ", " total ", ""}, {" คืน ", " night ", ""}};
// A night picker changed, the customer code field entered.
inline const NightsTexts NIGHTS_RESET = {{"จำนวน ", "Nights ", ""}, {" คืน ", " night ", ""}};
// Back from the booking tab.
inline const NightsTexts NIGHTS_BACK = {{"จำนวน ", "Nights ", ""}, {" วัน ", " night ", ""}};

}  // namespace cmobile
