// One application object for the whole run: creating and destroying one per
// test crashes Qt. The platform is offscreen unless the caller chose one, so
// test discovery works without a display.

#include "core/Nuvikfunc.h"
#include "platform/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application app(argc, argv);
    Nuvikfunc::handDownMessages();
    return RUN_ALL_TESTS();
}
