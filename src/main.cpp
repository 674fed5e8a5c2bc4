// Program start: the application object, the main window, the event loop.

#include "platform/application.h"

int main(int argc, char** argv)
{
    platform::Application app(argc, argv);
    return app.exec();
}
