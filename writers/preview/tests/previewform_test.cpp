// The preview window driven offscreen with a converter that is not there:
// its tabs and sheets, its two zoom lists, what it calls something to
// preview, and its life from one preview to the next. The pages themselves
// are made by LibreOffice in previewpages_test.cpp.

#include "core/framework/windowoptions.h"
#include "core/framework/windowtypes.h"
#include "tests/support/testkarvell.h"
#include "writers/preview/pdfpagesview.h"
#include "writers/preview/previewform.h"
#include "writers/preview/previewworkbook.h"
#include "writers/preview/tests/previewworkbook.h"
#include "writers/rtfengine.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

namespace {

using TFit = TPdfPagesView::TFit;

struct Preview : ::testing::Test
{
    TTestKarvell App;
    QTemporaryDir Folder;
    QPointer<TPreviewForm> Form = new TPreviewForm;

    void SetUp() override { Form->Converter().SetProgram(Folder.filePath(QStringLiteral("no-office"))); }
    void TearDown() override
    {
        delete Form.data();
        // The PDF views hand their scroller and render thread over to be
        // freed by the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A workbook whose first sheet is hidden and whose second is active.
    QString Workbook()
    {
        const QString Name = Folder.filePath(QStringLiteral("book.xlsx"));
        previewtest::WriteWorkbook(Name,
                                   {{QStringLiteral("Workings"), true, {{QStringLiteral("x")}}},
                                    {QStringLiteral("Costs & Fees"), false, {{QStringLiteral("Item"), QStringLiteral("12.5")}}},
                                    {QStringLiteral("Summary"), false, {{QStringLiteral("Total")}}}},
                                   1);
        return Name;
    }
    void Choose(const QString& Item)
    {
        const int Index = Form->ZoomBox()->findText(Item);
        ASSERT_GE(Index, 0) << Item.toStdString();
        Form->ZoomBox()->setCurrentIndex(Index);
        Form->ZoomBoxCloseUp(Index);
    }
};

TEST_F(Preview, TabsBeginAfterTheLeadingSheetsAndChooseTheirOwnSheet)
{
    Form->SetXLSPageOffset(1);
    Form->LoadXLS(Workbook());
    EXPECT_TRUE(Form->ShowsWorkbook());
    ASSERT_EQ(Form->Tabs()->count(), 2);
    // Doubled, the ampersand shows once on the tab.
    EXPECT_EQ(Form->Tabs()->tabText(0), QStringLiteral("Costs && Fees"));
    EXPECT_EQ(Form->Tabs()->tabText(1), QStringLiteral("Summary"));
    // The active sheet is the second: tab 0.
    EXPECT_EQ(Form->Tabs()->currentIndex(), 0);
    EXPECT_EQ(Form->ActiveSheet(), 2);
    Form->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(Form->ActiveSheet(), 3);
    Form->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(Form->ActiveSheet(), 2);
    EXPECT_TRUE(Form->HasSomethingToPReview());
    // Filled while the window was hidden, the tabs still take their room.
    Form->show();
    QCoreApplication::processEvents();
    EXPECT_GT(Form->Tabs()->height(), 10);
}

TEST_F(Preview, EachTabIsLabelledWithTheSheetItShowsWhenTheLeadingSheetIsVisible)
{
    const QString Name = Folder.filePath(QStringLiteral("visible.xlsx"));
    previewtest::WriteWorkbook(Name,
                               {{QStringLiteral("Guidance"), false, {{QStringLiteral("g")}}},
                                {QStringLiteral("Front"), false, {{QStringLiteral("f")}}},
                                {QStringLiteral("Lists"), true, {{QStringLiteral("l")}}},
                                {QStringLiteral("Budget"), false, {{QStringLiteral("b")}}}},
                               1);
    Form->SetXLSPageOffset(1);
    Form->LoadXLS(Name);
    ASSERT_EQ(Form->Tabs()->count(), 2) << "neither the leading sheet nor a hidden one has a tab";
    EXPECT_EQ(Form->Tabs()->tabText(0), QStringLiteral("Front"));
    EXPECT_EQ(Form->Tabs()->tabText(1), QStringLiteral("Budget"));
    EXPECT_EQ(Form->ActiveSheet(), 2);
    Form->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(Form->ActiveSheet(), 4) << "the tab past a hidden sheet shows its own sheet";
}

TEST_F(Preview, AWorkbookZoomIsTheItemTimesTheTabsOwnFactor)
{
    Form->SetXLSPreviewInfo({0.8});
    Form->SetXLSPageOffset(1);
    Form->LoadXLS(Workbook());
    EXPECT_EQ(Form->ZoomBox()->currentText(), QStringLiteral("100%"));
    EXPECT_DOUBLE_EQ(Form->XLSPreview()->ZoomFactor(), 0.8);
    Choose(QStringLiteral("200%"));
    EXPECT_DOUBLE_EQ(Form->XLSPreview()->ZoomFactor(), 1.6);
    EXPECT_EQ(Form->XLSPreview()->Fit(), TFit::None);
    // The second tab is beyond the factors: the item's zoom alone.
    Form->Tabs()->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(Form->XLSPreview()->ZoomFactor(), 2.0);

    const struct
    {
        const char* Item;
        TFit Fit;
    } Fits[] = {{"Page Width", TFit::Width}, {"Page Height", TFit::Height}, {"Whole Page", TFit::WholePage},
                {"10%", TFit::None}};
    for (const auto& F : Fits) {
        Choose(QString::fromLatin1(F.Item));
        EXPECT_EQ(Form->XLSPreview()->Fit(), F.Fit) << F.Item;
    }
    EXPECT_DOUBLE_EQ(Form->XLSPreview()->ZoomFactor(), 0.1);
}

TEST_F(Preview, TheRTFPageFitsAndDrawsItsPagesByTheItemChosen)
{
    EXPECT_EQ(Form->ZoomBox()->currentText(), QStringLiteral("Page Width"));
    EXPECT_EQ(Form->RichText()->Fit(), TFit::Width);
    const struct
    {
        const char* Item;
        TFit Fit;
        double Zoom;
    } Items[] = {{"150%", TFit::None, 1.5},        {"Whole Page", TFit::WholePage, 1.5},
                 {"Two Pages", TFit::TwoPages, 1.5}, {"25%", TFit::None, 0.25}};
    for (const auto& I : Items) {
        Choose(QString::fromLatin1(I.Item));
        EXPECT_EQ(Form->RichText()->Fit(), I.Fit) << I.Item;
        EXPECT_DOUBLE_EQ(Form->RichText()->ZoomFactor(), I.Zoom) << I.Item;
    }

    // After a workbook the RTF page keeps the workbook's list; its items
    // still mean what they say.
    Form->LoadXLS(Workbook());
    Form->InitialiseRTF();
    EXPECT_FALSE(Form->ShowsWorkbook());
    EXPECT_EQ(Form->ZoomBox()->itemText(9), QStringLiteral("Page Height"));
    Choose(QStringLiteral("Page Height"));
    EXPECT_EQ(Form->RichText()->Fit(), TFit::Height);
    EXPECT_EQ(Form->XLSPreview()->Fit(), TFit::None);
}

TEST_F(Preview, OnlyAnRTFDocumentWithTextIsSomethingToPreview)
{
    TkrRTFEngine Empty;
    TkrRTFEngine Bill;
    Bill.Para(QStringLiteral("BILL OF COSTS"), pkNone, paCentre);
    const struct
    {
        const char* Name;
        QByteArray Rtf;
        bool Something;
    } Cases[] = {
        {"nothing loaded", QByteArray(), false},
        {"an empty document of the writer", Empty.RTFBytes(), false},
        {"header tables only", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info{\\title T}}\\pard\\plain}", false},
        {"one line of text", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\plain x}", true},
        {"a paragraph of the writer", Bill.RTFBytes(), true},
    };
    for (const auto& C : Cases) {
        Form->InitialiseRTF();
        Form->LoadRTF(C.Rtf);
        EXPECT_EQ(Form->HasSomethingToPReview(), C.Something) << C.Name;
    }
    // A workbook page without a workbook that could be read has nothing.
    Form->LoadXLSFromStream(QByteArray("not a workbook"));
    EXPECT_TRUE(Form->ShowsWorkbook());
    EXPECT_FALSE(Form->HasSomethingToPReview());
}

TEST_F(Preview, PagesThatCannotBeMadeSayWhy)
{
    Form->InitialiseRTF();
    Form->LoadRTF("{\\rtf1\\pard x\\par}");
    Form->PreparePages();
    EXPECT_EQ(Form->RichText()->Document(), nullptr);
    EXPECT_EQ(Form->RichText()->Message(), kr::TOfficeConverter::NotInstalledMessage());
    Form->LoadXLSFromStream(QByteArray("not a workbook"));
    EXPECT_FALSE(Form->XLSPreview()->Message().isEmpty());
    EXPECT_EQ(Form->Tabs()->count(), 0);
}

TEST_F(Preview, AClosedWindowGoesAndTheNextPreviewIsAFreshOne)
{
    Form->LoadXLS(Workbook());
    Form->show();
    EXPECT_EQ(Form->CommonName(), QStringLiteral("Preview Window"));
    EXPECT_EQ(Form->WindowType(), wtPreview);
    // 900 by 600 unless stored otherwise (the screen may be smaller).
    ASSERT_NE(Form->FormSettings(), nullptr);
    EXPECT_EQ(Form->FormSettings()->Width(), 900);
    EXPECT_EQ(Form->FormSettings()->Height(), 600);
    const TPreviewWorkbook* First = Form->Workbook();
    ASSERT_NE(First, nullptr);
    Form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form) << "the window frees itself";
    // The stored place is the window's.
    ASSERT_NE(App.Options().GetFormOptions(QStringLiteral("Preview Window")), nullptr);

    Form = new TPreviewForm;
    EXPECT_EQ(Form->Workbook(), nullptr);
    EXPECT_FALSE(Form->ShowsWorkbook());
    EXPECT_EQ(Form->ZoomBox()->itemText(10), QStringLiteral("Two Pages"));
}

} // namespace
