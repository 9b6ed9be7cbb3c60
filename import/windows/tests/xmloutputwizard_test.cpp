// The XML output wizard offscreen: Next hidden on the file page without a
// part or a name (also by its key), a bill without parts, the overwrite
// question asked once and No staying, a dialog's name never asked about,
// the version chosen written ("1.1", and "2.3" with its lump sums).

#include "import/windows/tests/importmappingfixture.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krlist.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "import/cmsio.h"
#include "import/windows/xmloutputwizard.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pendingwork.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "tests/support/windowpicture.h"

namespace {

// Walks the output wizard over a bill held in memory: SetUp installs Cur as the current case file,
// AddPart gives its bill parts with one lump sum each, and ToOptions presses Next as far as the
// file page. From there the tests change the name, the ticked parts or the version and check
// whether Next is shown, which questions are asked and what is written. The last test imports the
// written file back into the same bill. Tests that need parts add them before they create the
// wizard.
class OutputWizard : public MappingWindowTest
{
protected:
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TScriptedDialogs Dialogs;
    // The classes are registered and Cur installed before NewFile makes the case file. The pointer
    // that was current is kept for TearDown.
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterEditorsDataClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
    }
    // gtest calls this before the fixture is destroyed, so the current pointer is put back while
    // Cur still exists and never refers to a dead member.
    void TearDown() override { InstallCurrent(Previous); }

    // The amount is in whole pounds and stored in pence: 400 becomes 40000, the figure the version
    // test expects back. The casts are unchecked and rely on each list creating its own item type.
    TPart* AddPart(int LumpSumPounds)
    {
        TBill* Bill = Cur.Bill();
        auto* Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
        Att->SetDate(QStringLiteral("01/02/2024"));
        Att->SetDescription(QStringLiteral("Bundle"));
        Att->SetLumpSum(Currency::FromPence(LumpSumPounds * 100));
        return Part;
    }

    // Two presses lead from the first page to the file page. The ASSERT leaves only this helper
    // when it fails; the calling test runs on.
    static void ToOptions(TXMLOutputWizard& W)
    {
        W.NextBtn()->click();
        W.NextBtn()->click();
        ASSERT_EQ(W.PageIndex(), TXMLOutputWizard::pgOptions);
    }
};

TEST_F(OutputWizard, NextHidesOnTheFilePageWithoutAPartOrAName)
{
    AddPart(10);
    AddPart(20);
    TXMLOutputWizard W;
    W.show();
    EXPECT_EQ(W.windowTitle(), QStringLiteral("Data Output Wizard"));
    EXPECT_EQ(W.cmbXMLVersion->itemText(0), QStringLiteral("Version 2.3"));
    // The preselected version is not the first entry, so a test that needs a certain version has
    // to choose it.
    EXPECT_EQ(W.cmbXMLVersion->currentText(), QStringLiteral("Version 2.2"));
    ASSERT_EQ(W.clbParts->count(), 2);
    EXPECT_TRUE(W.cbAllParts->isChecked());
    ToOptions(W);
    EXPECT_TRUE(W.ebOutputFile->text().isEmpty()) << "a new case file has no name";
    EXPECT_FALSE(W.NextBtn()->isVisible());
    // Hiding the button is not enough: its key must not turn the page either.
    QTest::keyClick(&W, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(W.PageIndex(), TXMLOutputWizard::pgOptions);
    // Next comes back as soon as the name is set, without leaving the page.
    W.ebOutputFile->setText(Dir.filePath(QStringLiteral("out.xml")));
    EXPECT_TRUE(W.NextBtn()->isVisible());
    W.PreviousBtn()->click();
    // The box starts ticked, so this click unticks every part along with it.
    W.cbAllParts->click();
    EXPECT_EQ(W.clbParts->item(1)->checkState(), Qt::Unchecked);
    W.NextBtn()->click();
    EXPECT_FALSE(W.NextBtn()->isVisible()) << "no part ticked";
    W.PreviousBtn()->click();
    // The link also runs the other way: with one of two parts ticked the "all" box stays off, and
    // ticking the second turns it on.
    W.clbParts->item(0)->setCheckState(Qt::Checked);
    EXPECT_FALSE(W.cbAllParts->isChecked());
    W.clbParts->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(W.cbAllParts->isChecked());
    kr::test::KeepPicture(W, QStringLiteral("import-windows"), QStringLiteral("output-parts"));
}

TEST_F(OutputWizard, ABillWithoutPartsNeverLeavesTheFilePage)
{
    TXMLOutputWizard W;
    W.show();
    EXPECT_EQ(W.clbParts->count(), 0);
    // With no parts the "all" box is still ticked, so its state alone cannot tell whether there is
    // anything to output. The file name given below does not bring Next back either.
    EXPECT_TRUE(W.cbAllParts->isChecked());
    ToOptions(W);
    W.ebOutputFile->setText(Dir.filePath(QStringLiteral("out.xml")));
    EXPECT_FALSE(W.NextBtn()->isVisible());
}

TEST_F(OutputWizard, AnExistingFileIsAskedAboutOnceAndNoStays)
{
    AddPart(10);
    const QString Existing = Write(QStringLiteral("old.xml"), "old");
    TXMLOutputWizard W;
    W.show();
    ToOptions(W);
    W.ebOutputFile->setText(Existing);
    Prompts.Script({TPromptAnswer::No});
    W.NextBtn()->click();
    EXPECT_EQ(W.PageIndex(), TXMLOutputWizard::pgOptions);
    EXPECT_EQ(Prompts.Questions.last(), Existing + QStringLiteral(" already exists. Do you want to replace it?"));
    // No was not remembered: the same name is asked about again. Yes is remembered, so going back
    // and forward with the name unchanged leaves the count at 2.
    Prompts.Script({TPromptAnswer::Yes});
    W.NextBtn()->click();
    EXPECT_EQ(W.PageIndex(), TXMLOutputWizard::pgConfirmation);
    EXPECT_EQ(W.lbConfirmation->text(),
              QStringLiteral("When you press the Finish button the specified work will be output to ") + Existing);
    W.PreviousBtn()->click();
    W.NextBtn()->click();
    EXPECT_EQ(Prompts.Questions.size(), 2) << "not asked again";
    // A name from the save dialog is never asked about.
    W.PreviousBtn()->click();
    // This file exists too, so the count staying at 2 comes from the name's source and not from a
    // free name.
    Dialogs.Names = {Write(QStringLiteral("chosen.xml"), "old")};
    W.ebOutputFileBtn->click();
    EXPECT_EQ(Dialogs.Asked.last(), QStringLiteral("save Output Files"));
    W.NextBtn()->click();
    EXPECT_EQ(W.PageIndex(), TXMLOutputWizard::pgConfirmation);
    EXPECT_EQ(Prompts.Questions.size(), 2);
}

TEST_F(OutputWizard, TheChosenVersionIsWritten)
{
    AddPart(400);
    for (const auto& [Entry, Version] : {std::pair{"Version 1.1", ifv11}, std::pair{"Version 2.3", ifv23}}) {
        SCOPED_TRACE(Entry);
        // Each version gets its own file name, so no overwrite question comes up in the second
        // round.
        const QString Out = Dir.filePath(QString::fromLatin1(Entry) + QStringLiteral(".xml"));
        TXMLOutputWizard W;
        W.show();
        ToOptions(W);
        W.ebOutputFile->setText(Out);
        W.cmbXMLVersion->setCurrentText(QString::fromLatin1(Entry));
        // The first press goes on to the confirmation page, the second is Finish, which writes the
        // file and closes the window.
        W.NextBtn()->click();
        W.NextBtn()->click();
        EXPECT_FALSE(W.isVisible());
        ASSERT_TRUE(QFile::exists(Out)) << Prompts.Messages.join(u'|').toStdString();
        // The import below adds to this same bill's pending list. Emptying it first keeps the
        // first round's items out of the count of 1 expected for version 2.3.
        Cur.Bill()->PendingAtts()->Clear();
        TCMSIO In;
        ASSERT_TRUE(In.SetInputFileName(Out));
        ASSERT_TRUE(In.ValidateFile()) << Prompts.Messages.join(u'|').toStdString();
        QFile F(Out);
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        // The schema name in the file must carry the chosen version. The expected text comes from
        // VersionText, so it follows the constant and not the wording of the combo box.
        EXPECT_TRUE(F.readAll().contains("/CMS_Data_" + TCMSIO::VersionText(Version).toLatin1() + ".xsd"));
        ASSERT_TRUE(In.ImportToPending());
        // The amount is compared for 2.3 only; for 1.1 the round ends with a successful import.
        if (Version == ifv23) {
            ASSERT_EQ(Cur.Bill()->PendingAtts()->Count(), 1);
            EXPECT_EQ(static_cast<TAttendance*>(Cur.Bill()->PendingAtts()->GetItem(0))->LumpSum(),
                      Currency::FromPence(40000))
                << "the lump sum comes back";
        }
    }
}

} // namespace
