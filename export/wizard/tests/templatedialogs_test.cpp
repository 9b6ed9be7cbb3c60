// The template dialogs driven offscreen: the install folder and its
// trailing "/", the split box of the update dialog and its ticks however it
// closes, and the pre-checked single choice of the preview dialog.

#include "export/wizard/templatedialogs.h"

#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using kr::test::Q;

using kr::test::WhenShown;

// Each test gets a fresh fixture, so Karvell is built before the test body opens a dialog and is
// destroyed after it.
class TemplateDialogs : public ::testing::Test
{
protected:
    TTestKarvell Karvell;
};

TEST_F(TemplateDialogs, TheInstallLocationIsEmptyByDefaultAndAFolderWithATrailingSlash)
{
    TInstallTemplateForm Form;
    EXPECT_EQ(Form.windowTitle(), Q("InstallTemplateForm"));
    EXPECT_EQ(Form.InstallBox()->title(), Q("Install templates to"));
    EXPECT_EQ(Form.InstallIndex(), 0);
    EXPECT_FALSE(Form.FileNameBox()->isEnabled());
    EXPECT_FALSE(Form.BrowseBtn()->isEnabled());
    // The box is filled while the default location is still chosen, so the empty Location() below
    // comes from the radio button and not from an empty box.
    Form.FileNameBox()->setText(Q("/home/user/Templates"));
    EXPECT_EQ(Form.Location(), QString()) << "the default location, whatever the box holds";

    QTest::mouseClick(Form.OtherLocationBtn(), Qt::LeftButton);
    EXPECT_EQ(Form.InstallIndex(), 1);
    EXPECT_TRUE(Form.FileNameBox()->isEnabled());
    EXPECT_TRUE(Form.BrowseBtn()->isEnabled());
    EXPECT_EQ(Form.Location(), Q("/home/user/Templates/"));
    // This text already ends in a slash, while the one before did not. Both must give the same
    // location.
    Form.FileNameBox()->setText(Q("/home/user/Templates/"));
    EXPECT_EQ(Form.Location(), Q("/home/user/Templates/")) << "one slash, not two";

    QString Started;
    // A callback takes the place of the folder chooser. It records the folder it was asked to
    // start from and returns a fixed choice.
    Form.BrowseForFolder = [&Started](const QString& Start) {
        Started = Start;
        return Q("/srv/shared");
    };
    QTest::mouseClick(Form.BrowseBtn(), Qt::LeftButton);
    EXPECT_EQ(Started, Q("/home/user/Templates/"));
    EXPECT_EQ(Form.FileNameBox()->text(), Q("/srv/shared"));
    // An empty string is how the callback reports that no folder was chosen.
    Form.BrowseForFolder = [](const QString&) { return QString(); };
    QTest::mouseClick(Form.BrowseBtn(), Qt::LeftButton);
    EXPECT_EQ(Form.FileNameBox()->text(), Q("/srv/shared")) << "a cancelled browse changes nothing";

    QTest::mouseClick(Form.DefaultLocationBtn(), Qt::LeftButton);
    EXPECT_FALSE(Form.FileNameBox()->isEnabled());
}

TEST_F(TemplateDialogs, TheInstallDialogGivesItsLocationOnlyOnOK)
{
    // The steps are registered before the dialog is opened, because the Show call below returns
    // only once the dialog has been closed.
    WhenShown<TInstallTemplateForm>([](TInstallTemplateForm& Form) {
        EXPECT_EQ(Form.CommonName(), Q("Install Template Form"));
        EXPECT_EQ(Form.WindowType(), wtInstallTemplate);
        EXPECT_EQ(Form.windowTitle(), Q("InstallTemplateForm"));
        EXPECT_EQ(Form.FileNameBox()->text(), Q("/data/imports"));
        Form.SetInstallIndex(1);
        QTest::mouseClick(Form.OKBtn(), Qt::LeftButton);
    });
    // A marker text rather than an empty string, since empty is itself a valid answer: it means
    // the default location.
    QString Location = Q("unchanged");
    ASSERT_TRUE(kr::wizard::ShowInstallTemplate(nullptr, Q("/data/imports"), Location));
    EXPECT_EQ(Location, Q("/data/imports/"));

    WhenShown<TInstallTemplateForm>(
        [](TInstallTemplateForm& Form) { QTest::mouseClick(Form.CancelBtn(), Qt::LeftButton); });
    // The marker is set again because the accepted run above has overwritten it, and a cancelled
    // dialog must leave it alone.
    Location = Q("unchanged");
    EXPECT_FALSE(kr::wizard::ShowInstallTemplate(nullptr, Q("/data/imports"), Location));
    EXPECT_EQ(Location, Q("unchanged"));
}

TEST_F(TemplateDialogs, TheSplitBoxIsOfferedOnlyForBothKindsOfWork)
{
    TUpdateTemplateForm Form;
    EXPECT_EQ(Form.windowTitle(), Q("Update Custom Export Templates"));
    EXPECT_FALSE(Form.SplitCLSIPBox()->isEnabled());
    // One kind of work alone leaves nothing to split, so the box stays disabled until the second
    // is ticked.
    QTest::mouseClick(Form.CLSBox(), Qt::LeftButton);
    EXPECT_FALSE(Form.SplitCLSIPBox()->isEnabled());
    QTest::mouseClick(Form.IPBox(), Qt::LeftButton);
    EXPECT_TRUE(Form.SplitCLSIPBox()->isEnabled());
    QTest::mouseClick(Form.SplitCLSIPBox(), Qt::LeftButton);
    EXPECT_TRUE(Form.SplitCLSIPBox()->isChecked());
    // Taking away either precondition must also clear the tick, or a disabled box would still
    // report a split.
    QTest::mouseClick(Form.IPBox(), Qt::LeftButton);
    EXPECT_FALSE(Form.SplitCLSIPBox()->isEnabled());
    EXPECT_FALSE(Form.SplitCLSIPBox()->isChecked()) << "the tick goes with the box";
}

TEST_F(TemplateDialogs, TheUpdateDialogsTicksCountHoweverItCloses)
{
    WhenShown<TUpdateTemplateForm>([](TUpdateTemplateForm& Form) {
        // The name holds markup characters on purpose: the label's text must be the name exactly
        // as it was passed in.
        EXPECT_EQ(Form.TemplateNameLabel()->text(), Q("My <b>Bill</b>"));
        QTest::mouseClick(Form.CLSBox(), Qt::LeftButton);
        QTest::mouseClick(Form.IPBox(), Qt::LeftButton);
        QTest::mouseClick(Form.SplitCLSIPBox(), Qt::LeftButton);
        Form.reject(); // the window's close button
    });
    // All three start false, so a true result can only have come from the dialog.
    bool CLS = false, IP = false, Split = false;
    kr::wizard::ShowUpdateCustomTemplate(nullptr, Q("My <b>Bill</b>"), CLS, IP, Split);
    EXPECT_TRUE(CLS && IP && Split);

    WhenShown<TUpdateTemplateForm>([](TUpdateTemplateForm& Form) {
        // The variables still hold true from the first run. One click must leave IP ticked, so the
        // dialog starts with its boxes clear, and the false results below show that old values are
        // overwritten and not merged.
        QTest::mouseClick(Form.IPBox(), Qt::LeftButton);
        QTest::mouseClick(Form.Button1(), Qt::LeftButton);
    });
    kr::wizard::ShowUpdateCustomTemplate(nullptr, Q("Other"), CLS, IP, Split);
    EXPECT_FALSE(CLS);
    EXPECT_TRUE(IP);
    EXPECT_FALSE(Split);
}

TEST_F(TemplateDialogs, ThePreviewDialogOffersOneCheckedTemplate)
{
    const QStringList Names{Q("Costs Budget (Precedent H Apr 2019)"), Q("Costs Budget Comparison"),
                            Q("Precedent S v2")};
    WhenShown<TPreviewTemplatesForm>([](TPreviewTemplatesForm& Form) {
        EXPECT_EQ(Form.windowTitle(), Q("Preview Spreadsheet Templates"));
        EXPECT_FALSE(Form.HelpBtn()->isVisible());
        EXPECT_EQ(Form.CheckedIndex(), 1) << "the pre-checked entry";
        // Checking entry 2 must clear entry 1, which makes the check boxes act like radio buttons.
        Form.XLSBox()->item(2)->setCheckState(Qt::Checked);
        EXPECT_EQ(Form.XLSBox()->item(1)->checkState(), Qt::Unchecked) << "one at a time";
        QTest::mouseClick(Form.OKBtn(), Qt::LeftButton);
    });
    QList<bool> Checked;
    ASSERT_TRUE(kr::wizard::ShowPreviewTemplates(nullptr, Names, 1, Checked));
    // The answer holds one flag for each name, in the order of Names.
    EXPECT_EQ(Checked, (QList<bool>{false, false, true}));

    WhenShown<TPreviewTemplatesForm>([](TPreviewTemplatesForm& Form) {
        EXPECT_EQ(Form.CheckedIndex(), 0) << "the first when none is named";
        // Unlike radio buttons, the single choice can be taken away again, and OK is still
        // accepted with nothing checked.
        Form.XLSBox()->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(Form.OKBtn(), Qt::LeftButton);
    });
    // Checked goes in with three flags from the first run and must come back with three, so the
    // list is replaced and not extended.
    ASSERT_TRUE(kr::wizard::ShowPreviewTemplates(nullptr, Names, -1, Checked));
    EXPECT_EQ(Checked, (QList<bool>{false, false, false})) << "nothing checked";

    WhenShown<TPreviewTemplatesForm>(
        [](TPreviewTemplatesForm& Form) { QTest::mouseClick(Form.CancelBtn(), Qt::LeftButton); });
    EXPECT_FALSE(kr::wizard::ShowPreviewTemplates(nullptr, Names, 0, Checked));
}

} // namespace
