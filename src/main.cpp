// Program start: the application object, the main window, the event loop.

#include "app/cmain.h"
#include "core/Nuvikfunc.h"
#include "platform/application.h"

#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    platform::Application app(argc, argv);
    Nuvikfunc::handDownMessages();

    auto window = std::make_unique<cmain::Tmain>();
    cmain::main = window.get();
    if (!window->FormCreate())
        return EXIT_FAILURE;
    window->show();

    return app.exec();
}
