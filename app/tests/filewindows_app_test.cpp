// The windows of a file when another takes its place: an open that fails
// and a new file leave no window on the file that went (the main window and
// the Control Centre stay); a file that opens keeps them, showing it and
// named after what they show.

#include "app/programwindows.h"
#include "app/tests/hubfixture.h"
#include "app/tests/shownforms.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

class FileWindows : public THubFixture
{
protected:
    void SetUp() override
    {
        THubFixture::SetUp();
        ASSERT_TRUE(Folder.isValid());
        RegisterProgramWindows(Hub, Windows);
    }
    void TearDown() override
    {
        kr::test::CloseProgramWindows(Hub);
        THubFixture::TearDown();
    }
    // Four parts, the last current, as a file that was open.
    void FileWithParts()
    {
        TBill* Bill = Cur.Bill();
        for (int i = 0; i < 4; ++i)
            Bill->Parts()->Add(nullptr, -1);
        Bill->Parts()->SetCurrentItemIndex(3);
        Cur.SetPart(static_cast<TPart*>(Bill->Parts()->GetItem(3)));
    }
    static QList<TkrWindowType> ShownTypes()
    {
        QList<TkrWindowType> Types;
        for (TkrForm* Form : kr::test::ShownForms())
            Types << Form->WindowType();
        std::sort(Types.begin(), Types.end());
        return Types;
    }

    QTemporaryDir Folder;
    TProgramWindows Windows;
};

} // namespace

TEST_F(FileWindows, OnlyAFileThatOpensKeepsTheWindowsOfTheFileBefore)
{
    const QString Good = Folder.filePath("good.krxd");
    const QString Damaged = Folder.filePath("damaged.krxd");
    {
        QFile F(Damaged);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(QByteArray(3000, '\x5a'));
    }
    FileWithParts();
    // The file opens on its first part.
    Cur.Bill()->Parts()->SetCurrentItemIndex(0);
    Cur.SetPart(static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0)));
    ASSERT_TRUE(Hub.DoSave(-1, QStringLiteral("User Save"), Good, false));
    const struct
    {
        const char* Change;
        std::function<void()> Do;
        bool Kept;
    } Cases[] = {
        {"an open that fails", [&] { EXPECT_FALSE(Hub.DoLoad(Damaged)); }, false},
        {"a new file", [&] { EXPECT_TRUE(Hub.NewFileCommand()); }, false},
        {"an open that succeeds", [&] { EXPECT_TRUE(Hub.DoLoad(Good)); }, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Change);
        ASSERT_TRUE(Hub.DoLoad(Good));
        Cur.SetPart(static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(3)));
        for (TkrWindowType Type : {wtTotals, wtDocuments, wtMiscDisbs})
            ASSERT_NE(kr::test::OpenShownForm(Hub, Type), nullptr) << Type;
        const QList<TkrWindowType> Before = ShownTypes();
        Prompts.Messages.clear();
        Case.Do();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ShownTypes(), Case.Kept ? Before : QList<TkrWindowType>{wtTotals});
        // A window kept names the part it now shows.
        for (TkrForm* Form : kr::test::ShownForms())
            EXPECT_EQ(Form->windowTitle().toStdString(), Hub.FullWindowName(Form->WindowType()).toStdString());
        EXPECT_LE(Prompts.Messages.size(), 1) << Prompts.Messages.join(u'\n').toStdString();
    }
}
