// The import mapping window driven by clicks on its grid and picks in the
// list over the cell: the CSV and workbook previews (tabs by visibility,
// the "V" join), the second mapping row of "Either", validation, saving
// under a name, deleting, closing with unsaved changes, the window without
// a file, and the mends (a damaged mappings file kept aside, columns beyond
// the grid, no reload on a later activation).

#include "import/windows/tests/importmappingfixture.h"

#include "core/framework/kroptions.h"
#include "import/excelfile.h"
#include "writers/workbook.h"
#include "writers/xlsxpackage.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>

#include "tests/support/windowpicture.h"

namespace {

QByteArray FiftyLines()
{
    QByteArray Csv;
    for (int i = 1; i <= 50; ++i)
        Csv += i == 7 ? QByteArray("7a,b,c,d,e,f,g\n") : QByteArray::number(i) + ",01/02/2024,Letter\n";
    return Csv;
}

void Show(TImportMappingForm& W)
{
    W.show();
    W.LoadOnce();
}

using MappingWindow = MappingWindowTest;

TEST_F(MappingWindow, ACSVPreviewShowsTwentyLinesAndWidensForALongLine)
{
    TScriptedMappingForm W;
    W.SetFileName(Write(QStringLiteral("fifty.csv"), FiftyLines()));
    W.SetFileType(ftCSV);
    Show(W);
    EXPECT_EQ(W.RowCount(), 22);
    EXPECT_EQ(W.Cells(0, 0), QStringLiteral("Imp:"));
    EXPECT_EQ(W.Cells(0, 1), QStringLiteral("KR:"));
    EXPECT_EQ(W.Cells(0, 2), QStringLiteral("1"));
    EXPECT_EQ(W.Cells(1, 2), QStringLiteral("1"));
    EXPECT_EQ(W.Cells(1, 21), QStringLiteral("20"));
    EXPECT_EQ(W.ColCount(), 8) << "seven data columns";
    EXPECT_EQ(W.Cells(7, 8), QStringLiteral("g"));
    EXPECT_EQ(W.Cells(3, 0), QStringLiteral("3"));
    // No column is mapped: every data cell is grey.
    EXPECT_NE(W.SGGetCellColor(1, 2), W.SGGetCellColor(1, 1));
    Pick(W, 1, 1, QStringLiteral("Date"));
    EXPECT_EQ(W.SGGetCellColor(1, 2), W.SGGetCellColor(1, 1));
    EXPECT_FALSE(W.Combo->isVisible());
    EXPECT_TRUE(W.Changed());
    EXPECT_EQ(W.CurrentMapping().ColumnDefs, (TColumnDefs{{QStringLiteral("Date"), 1}}));
    kr::test::KeepPicture(W, QStringLiteral("import-windows"), QStringLiteral("mapping-csv"));
}

TEST_F(MappingWindow, TheListLiesOverTheEditedCellAndFollowsAColumnResize)
{
    TScriptedMappingForm W;
    Show(W);
    const QModelIndex Index = W.SG->model()->index(0, 2);
    QTest::mouseClick(W.SG->viewport(), Qt::LeftButton, {}, W.SG->visualRect(Index).center());
    ASSERT_TRUE(W.Combo->isVisible());
    EXPECT_EQ(W.Combo->geometry(), W.SG->visualRect(Index));
    EXPECT_EQ(W.Combo->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(W.Combo->count(), 26) << "None and the 25 attendance fields";
    W.SG->setColumnWidth(1, W.SG->columnWidth(1) + 40);
    EXPECT_EQ(W.Combo->geometry(), W.SG->visualRect(Index));
    // A data cell opens nothing.
    W.ComboExit();
    QTest::mouseClick(W.SG->viewport(), Qt::LeftButton, {}, W.SG->visualRect(W.SG->model()->index(4, 2)).center());
    EXPECT_FALSE(W.Combo->isVisible());
}

TEST_F(MappingWindow, AWorkbookShowsItsVisibleAndHiddenSheetsAndJoinsVRows)
{
    const QString Xlsx = Dir.filePath(QStringLiteral("three.xlsx"));
    {
        kr::TWorkbook Book;
        Book.NewFile(1);
        Book.AddSheet(QStringLiteral("Fees & Costs"));
        Book.AddSheet(QStringLiteral("Secret"));
        Book.Sheet(2).SetHidden(true);
        Book.Sheet(3).SetHidden(true);
        Book.Sheet(1).SetValue(1, 1, "Vendor");
        Book.Sheet(1).SetValue(1, 2, "Smith");
        Book.Sheet(1).SetValue(1, 3, "12.50");
        Book.Sheet(1).SetValue(2, 1, "A");
        Book.Sheet(1).SetValue(2, 3, "Call");
        Book.Sheet(2).SetValue(1, 1, "hidden sheet");
        // The writer hides; the third sheet is made very hidden by hand.
        TXLSXiPackage Package = TXLSXiPackage::FromBytes(Book.XLSXBytes());
        QByteArray Xml = Package.Find(QStringLiteral("xl/workbook.xml"))->Data;
        const qsizetype Second = Xml.indexOf("state=\"hidden\"", Xml.indexOf("state=\"hidden\"") + 1);
        ASSERT_GE(Second, 0);
        Xml.replace(Second, 14, "state=\"veryHidden\"");
        Package.Set(QStringLiteral("xl/workbook.xml"), Xml);
        Package.Save(Xlsx);
    }
    TScriptedMappingForm W;
    W.SetFileName(Xlsx);
    W.SetFileType(ftXLS);
    Show(W);
    ASSERT_EQ(W.Tabs->count(), 2);
    EXPECT_EQ(W.Tabs->tabText(0), QStringLiteral("Sheet1"));
    EXPECT_EQ(W.Tabs->tabText(1), QStringLiteral("Fees && Costs (Hidden)"));
    EXPECT_EQ(W.Cells(1, 2), QStringLiteral("Vendor,Smith"));
    EXPECT_EQ(W.Cells(2, 2), QStringLiteral("12.50"));
    EXPECT_EQ(W.Cells(1, 3), QStringLiteral("A"));
    EXPECT_EQ(W.Cells(3, 3), QStringLiteral("Call"));
    W.Tabs->setCurrentIndex(1);
    EXPECT_EQ(W.CurrentMapping().WorkSheetIndex, 2);
    EXPECT_EQ(W.Cells(1, 2), QStringLiteral("hidden sheet"));
    EXPECT_TRUE(W.Changed());
    kr::test::KeepPicture(W, QStringLiteral("import-windows"), QStringLiteral("mapping-workbook"));
}

TEST_F(MappingWindow, EitherAndBackKeepsEveryDataRow)
{
    TScriptedMappingForm W;
    W.SetFileName(Write(QStringLiteral("fifty.csv"), FiftyLines()));
    W.SetFileType(ftCSV);
    Show(W);
    W.RowTypeButtons->button(imtEither)->click();
    EXPECT_TRUE(W.XtraCMRow);
    EXPECT_EQ(W.RowCount(), 23);
    EXPECT_EQ(W.Cells(0, 1), QStringLiteral("Att:"));
    EXPECT_EQ(W.Cells(0, 2), QStringLiteral("Dsb:"));
    EXPECT_EQ(W.Cells(1, 3), QStringLiteral("1"));
    EXPECT_EQ(W.Cells(1, 22), QStringLiteral("20"));
    EXPECT_TRUE(W.HelpTextLabel->text().endsWith(u"the second for disbursements."));
    EXPECT_FALSE(W.Changed()) << "the kind alone is no change";
    Pick(W, 1, 1, QStringLiteral("Type"));
    Pick(W, 1, 2, QStringLiteral("Type"));
    Pick(W, 2, 2, QStringLiteral("Amount"));
    EXPECT_EQ(W.CurrentMapping().ExtraColumnDefs.size(), 2);
    // A disbursement row ("D" under the second row's Type) is coloured by it.
    W.SetCells(1, 3, QStringLiteral("D"));
    EXPECT_EQ(W.SGGetCellColor(2, 3), W.SGGetCellColor(2, 1));
    W.SetCells(1, 3, QStringLiteral("A"));
    EXPECT_NE(W.SGGetCellColor(2, 3), W.SGGetCellColor(2, 1));
    W.SetCells(1, 3, QStringLiteral("1"));
    W.RowTypeButtons->button(imtAttendance)->click();
    EXPECT_FALSE(W.XtraCMRow);
    EXPECT_EQ(W.RowCount(), 22);
    EXPECT_EQ(W.Cells(1, 2), QStringLiteral("1"));
    EXPECT_EQ(W.Cells(1, 21), QStringLiteral("20"));
    EXPECT_EQ(W.CurrentMapping().ExtraColumnDefs.size(), 2) << "kept until the next edit";
    Pick(W, 3, 1, QStringLiteral("Date"));
    EXPECT_TRUE(W.CurrentMapping().ExtraColumnDefs.isEmpty());
}

TEST_F(MappingWindow, ValidationNamesEachFault)
{
    struct Case
    {
        const char* Name;
        bool Either;
        QList<std::tuple<int, int, const char*>> Cells;
        const char* Message; // null: valid
    };
    const Case Cases[] = {
        {"two dates", false, {{1, 1, "Date"}, {2, 1, "Date"}}, "Error - Multiple Columns are set to the same KR field"},
        {"two notes", false, {{1, 1, "Note"}, {2, 1, "Note"}}, nullptr},
        {"type apart", true, {{1, 1, "Type"}, {2, 2, "Type"}},
         "Error - \"Type\" column must be the same for Attendance and Disbursement rows"},
        {"no type", true, {{1, 1, "Date"}}, "Error - Must have a \"Type\" column for this format"},
        {"second row twice", true, {{1, 1, "Type"}, {1, 2, "Type"}, {2, 2, "VAT"}, {3, 2, "VAT"}},
         "Error - Multiple Columns are set to the same KR field"},
        {"either valid", true, {{1, 1, "Type"}, {1, 2, "Type"}, {2, 2, "VAT"}}, nullptr},
    };
    for (const Case& c : Cases) {
        TScriptedMappingForm W;
        Show(W);
        if (c.Either)
            W.RowTypeButtons->button(imtEither)->click();
        for (const auto& [Col, Row, Text] : c.Cells)
            Pick(W, Col, Row, QString::fromUtf8(Text));
        Prompts.Messages.clear();
        EXPECT_EQ(W.ValidateMapping(), c.Message == nullptr) << c.Name;
        if (c.Message)
            EXPECT_EQ(Prompts.Messages, QStringList{QString::fromUtf8(c.Message)}) << c.Name;
        W.Names = {QStringLiteral("m")};
        W.btSaveMappingClick();
        EXPECT_EQ(W.MappingsCombo->count(), c.Message ? 0 : 1) << c.Name << ": an invalid mapping is not saved";
    }
}

TEST_F(MappingWindow, SaveAsUnderANameOfOtherCaseReplacesThatMapping)
{
    SaveMappings({{"Firm Export", {{QStringLiteral("Date"), 1}}}, {"Other", {}}});
    TScriptedMappingForm W;
    Show(W);
    ASSERT_EQ(W.MappingsCombo->count(), 2);
    Pick(W, 2, 1, QStringLiteral("Description"));
    W.Names = {QStringLiteral("FIRM export")};
    Prompts.Script({TPromptAnswer::Yes});
    W.btSaveMappingAsClick();
    EXPECT_EQ(Prompts.Questions,
              QStringList{QStringLiteral("Do you want to overwrite the Mapping called \"FIRM export\"?")});
    ASSERT_EQ(W.Mappings.size(), 2u);
    EXPECT_EQ(W.MappingsCombo->currentText(), QStringLiteral("FIRM export"));
    EXPECT_EQ(W.CurrentMappingName, QStringLiteral("FIRM export"));
    EXPECT_FALSE(W.Changed());
    EXPECT_TRUE(W.btDelMapping->isEnabled());
    W.accept();
    EXPECT_EQ(SavedNames(), (QStringList{QStringLiteral("FIRM export"), QStringLiteral("Other")}));
    TkrImportMappingList List;
    TkrImportMapping::LoadMappingsFromXML(List);
    EXPECT_EQ(List[0]->ColumnDefs, (TColumnDefs{{QStringLiteral("Description"), 2}}));
}

TEST_F(MappingWindow, ChoosingDeletingAndMakingDefault)
{
    SaveMappings({{"Alpha", {{QStringLiteral("Time"), 3}}}, {"Beta", {}}});
    KR.Options().SetDefaultImportMapping(QStringLiteral("alpha"));
    TScriptedMappingForm W;
    Show(W);
    EXPECT_EQ(W.MappingsCombo->currentText(), QStringLiteral("Alpha")) << "the default is chosen at the start";
    EXPECT_EQ(W.Cells(3, 1), QStringLiteral("Time"));
    EXPECT_TRUE(W.lbDefault->isVisibleTo(&W));
    W.MappingsCombo->setCurrentIndex(1);
    emit W.MappingsCombo->activated(1);
    EXPECT_EQ(W.CurrentMappingName, QStringLiteral("Beta"));
    EXPECT_TRUE(W.Cells(3, 1).isEmpty());
    EXPECT_FALSE(W.lbDefault->isVisibleTo(&W));
    W.btDefaultMapping->click();
    EXPECT_EQ(KR.Options().DefaultImportMapping(), QStringLiteral("Beta"));
    EXPECT_TRUE(W.lbDefault->isVisibleTo(&W));
    Prompts.Script({TPromptAnswer::Yes});
    W.btDelMapping->click();
    EXPECT_EQ(Prompts.Questions.last(), QStringLiteral("Do you want to delete the Mapping called \"Beta\"?"));
    EXPECT_EQ(W.MappingsCombo->count(), 1);
    EXPECT_FALSE(W.btDelMapping->isEnabled());
}

TEST_F(MappingWindow, ClosingWithNoWritesTheSavedMappingsAndCancelStays)
{
    SaveMappings({{"Kept", {{QStringLiteral("Date"), 1}}}});
    TScriptedMappingForm W;
    Show(W);
    Pick(W, 2, 1, QStringLiteral("Time"));
    Prompts.Script({TPromptAnswer::Cancel});
    W.reject();
    EXPECT_TRUE(W.isVisible());
    EXPECT_EQ(Prompts.Questions.last(),
              QStringLiteral("Do you want to save your changes to the mapping for use in the future?"));
    Prompts.Script({TPromptAnswer::No});
    QFile::remove(TCMSIO::GetMappingsFileName());
    W.close();
    EXPECT_FALSE(W.isVisible());
    EXPECT_EQ(SavedNames(), QStringList{QStringLiteral("Kept")}) << "written again, without the change";
}

TEST_F(MappingWindow, WithoutAFileTheMappingRowsAreEditedAndSaved)
{
    TScriptedMappingForm W;
    Show(W);
    for (int Row = 2; Row < W.RowCount(); ++Row)
        for (int Col = 1; Col < W.ColCount(); ++Col)
            EXPECT_TRUE(W.Cells(Col, Row).isEmpty());
    EXPECT_EQ(W.RowTypeButtons->checkedId(), int(imtAttendance));
    EXPECT_EQ(W.TimeButtons->checkedId(), 1) << "minutes";
    EXPECT_TRUE(W.cbAddColsAsNotes->isChecked());
    Pick(W, 1, 1, QStringLiteral("Date"));
    W.spnRowStart->setValue(3);
    W.TimeButtons->button(2)->click();
    W.edUnit->setText(QStringLiteral("10"));
    W.Names = {QStringLiteral("Typed")};
    W.btSaveMapping->click();
    EXPECT_EQ(W.NamePrompts, 1);
    W.accept();
    TkrImportMappingList List;
    TkrImportMapping::LoadMappingsFromXML(List);
    ASSERT_EQ(List.size(), 1u);
    EXPECT_EQ(List[0]->StartRow, 3);
    EXPECT_EQ(List[0]->TimeToMinutes, 10);
    EXPECT_EQ(List[0]->ColumnDefs, (TColumnDefs{{QStringLiteral("Date"), 1}}));
}

TEST_F(MappingWindow, ADamagedMappingsFileIsKeptAsideBeforeTheNewListIsWritten)
{
    QDir().mkpath(QFileInfo(TCMSIO::GetMappingsFileName()).path());
    const QByteArray Damaged = "<ImportMappings><Mapping><MappingName>half";
    {
        QFile F(TCMSIO::GetMappingsFileName());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Damaged);
    }
    TScriptedMappingForm W;
    EXPECT_EQ(Prompts.Messages.size(), 1) << "reported when the window is made";
    EXPECT_EQ(W.MappingsCombo->count(), 0);
    Show(W);
    Pick(W, 1, 1, QStringLiteral("Date"));
    W.Names = {QStringLiteral("New")};
    W.btSaveMappingAs->click();
    W.accept();
    ASSERT_EQ(Prompts.Messages.size(), 2);
    const QString Message = Prompts.Messages.last();
    const QDir Settings = QFileInfo(TCMSIO::GetMappingsFileName()).dir();
    const QStringList Aside = Settings.entryList({QStringLiteral("Import Mapping (unreadable*")});
    ASSERT_EQ(Aside.size(), 1);
    EXPECT_TRUE(Message.contains(Aside.first())) << Message.toStdString();
    QFile F(Settings.filePath(Aside.first()));
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    EXPECT_EQ(F.readAll(), Damaged);
    EXPECT_EQ(SavedNames(), QStringList{QStringLiteral("New")});
}

TEST_F(MappingWindow, AMappingBeyondTheGridWidensItAndKeepsItsColumnsAfterAnEdit)
{
    SaveMappings({{"Wide", {{QStringLiteral("Date"), 1}, {QStringLiteral("Note"), 40}}}});
    TScriptedMappingForm W;
    W.MappingsCombo->setCurrentIndex(0);
    Show(W);
    emit W.MappingsCombo->activated(0);
    EXPECT_EQ(W.ColCount(), 41);
    EXPECT_EQ(W.Cells(40, 1), QStringLiteral("Note"));
    Pick(W, 2, 1, QStringLiteral("Time"));
    EXPECT_EQ(W.CurrentMapping().ColumnDefs,
              (TColumnDefs{{QStringLiteral("Date"), 1}, {QStringLiteral("Time"), 2}, {QStringLiteral("Note"), 40}}));
}

TEST_F(MappingWindow, ALaterActivationLoadsNothingAgain)
{
    SaveMappings({{"Alpha", {}}});
    KR.Options().SetDefaultImportMapping(QStringLiteral("Alpha"));
    TScriptedMappingForm W;
    Show(W);
    Pick(W, 1, 1, QStringLiteral("Date"));
    ASSERT_TRUE(W.Changed());
    // The name prompt closes and the window is active again.
    QEvent Activation(QEvent::ActivationChange);
    W.activateWindow();
    QCoreApplication::sendEvent(&W, &Activation);
    W.LoadOnce();
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    EXPECT_TRUE(W.Changed());
    EXPECT_EQ(W.Cells(1, 1), QStringLiteral("Date"));
}

} // namespace

// A saved mapping chosen over a workbook shows every column it maps, also
// those beyond the sheet's own, and what the window hands on is what it
// shows.
TEST_F(MappingWindow, ASavedMappingChosenOverAWorkbookShowsEveryColumnItApplies)
{
    const TColumnDefs Five{{QStringLiteral("Date"), 1},
                           {QStringLiteral("Description"), 2},
                           {QStringLiteral("Fee Earner"), 3},
                           {QStringLiteral("Time"), 4},
                           {QStringLiteral("Note"), 5}};
    SaveMappings({{"Five", Five}});
    const QString Xlsx = Dir.filePath(QStringLiteral("three.xlsx"));
    {
        kr::TWorkbook Book;
        Book.NewFile(1);
        Book.Sheet(1).SetValue(1, 1, "01/02/2024");
        Book.Sheet(1).SetValue(1, 2, "Call");
        Book.Sheet(1).SetValue(1, 3, "AB");
        Book.Sheet(1).SetValue(2, 1, "02/02/2024");
        Book.Sheet(1).SetValue(2, 3, "CD");
        Book.SaveXLSX(Xlsx);
    }
    TScriptedMappingForm W;
    W.SetFileName(Xlsx);
    W.SetFileType(ftXLS);
    Show(W);
    W.MappingsCombo->setCurrentIndex(0);
    emit W.MappingsCombo->activated(0);
    for (const TColumnDef& D : Five)
        EXPECT_EQ(W.Cells(D.Column, 1), D.Name) << D.Column;
    EXPECT_EQ(W.Cells(3, 2), QStringLiteral("AB"));
    W.accept();
    EXPECT_EQ(W.CurrentMapping().ColumnDefs, Five);
}
