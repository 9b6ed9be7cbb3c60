// No exception crosses the event loop: a failure of the program's own that
// reaches the application object is shown, and the program goes on.

#include "app/application.h"
#include "core/framework/krexceptions.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>

#include <gtest/gtest.h>

namespace {

class Throwing final : public QObject
{
public:
    int Handled = 0;

protected:
    bool event(QEvent* Event) override
    {
        if (Event->type() != QEvent::User)
            return QObject::event(Event);
        ++Handled;
        throw EkrException(QStringLiteral("The file could not be read."), QStringLiteral("test"));
    }
};

TEST(Application, AFailureOfTheProgramsOwnIsShownAndEventsGoOn)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char Name[] = "karvell";
    char* argv[] = {Name, nullptr};
    TKarvellApplication App(argc, argv);
    TScriptedPrompt Prompts;
    Throwing Target;
    QEvent First(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&Target, &First));
    EXPECT_EQ(Prompts.Messages, QStringList{"The file could not be read."});
    QCoreApplication::postEvent(&Target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(Target.Handled, 2) << "the posted event ran too";
    EXPECT_EQ(Prompts.Messages.size(), 2);
}

} // namespace
