// The grid over a real list of 1,000 attendances: what it paints is what the
// rows' DataString gives, line breaks shown as pilcrows.
#include "core/framework/krlist.h"
#include "core/work/attendance.h"
#include "core/work/partywork.h"
#include "core/work/tests/attfixture.h"
#include "grid/control/tests/gridfixture.h"
#include "grid/settings/columndefaults.h"
#include "tests/support/testkarvell.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace {

// A paint device that keeps the texts drawn on it, in order.
class TextRecorder : public QPaintDevice
{
public:
    // Engine only stores the pointer here, so passing this before construction ends does no harm.
    explicit TextRecorder(QSize S) : Size(S), Engine(this) {}
    QStringList Texts;
    // QPaintDevice declares this const yet hands out a writable engine, hence the cast on the
    // member.
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&Engine); }

protected:
    int metric(PaintDeviceMetric M) const override
    {
        switch (M) {
        case PdmWidth:
            return Size.width();
        case PdmHeight:
            return Size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this metric as the ratio times this scale, so returning the bare scale
            // means 1.0, in step with PdmDevicePixelRatio.
            return int(QPaintDevice::devicePixelRatioFScale());
        case PdmWidthMM:
            // Millimetres at 96 dpi in whole numbers: 25.4 / 96 is 254 / 960, so 960 pixels give
            // 254 mm.
            return Size.width() * 254 / 960;
        case PdmHeightMM:
            return Size.height() * 254 / 960;
        default:
            return 0;
        }
    }

private:
    class RecordingEngine : public QPaintEngine
    {
    public:
        // AllFeatures keeps QPainter from emulating anything itself, so text arrives at
        // drawTextItem as text.
        explicit RecordingEngine(TextRecorder* D) : QPaintEngine(QPaintEngine::AllFeatures), Device(D) {}
        TextRecorder* Device;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // One entry per call, so the index comparison in the test relies on each cell's text
        // arriving as a single item.
        void drawTextItem(const QPointF&, const QTextItem& Item) override { Device->Texts << Item.text(); }
        void drawRects(const QRect*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        Type type() const override { return QPaintEngine::User; }
    };
    QSize Size;
    RecordingEngine Engine;
};

class AttendanceGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterWorkClasses();
        Bill.AddCategory(QStringLiteral("Partner"), false);
        Part.AddRates().Preparation()->SetAmount(Currency::FromPounds(180));
        Bill.AddFeeEarner(QStringLiteral("Ann Hill"), 0);
        Bill.AddFeeEarner(QStringLiteral("Ben Cole"), 0);
        for (int i = 0; i < 1000; ++i) {
            auto* A = static_cast<TAttendance*>(List.NewItem(List.Count()));
            // Alternates between 0 and 1, the two fee earners added above.
            A->SetWorkAssignmentIndex(i % 2);
            A->SetRateClass(rcPreparation);
            // Days stay within 1 to 28, so each date exists in its month; i = 29 gives 2/6/2024.
            A->SaveCellData(cgcDate, QStringLiteral("%1/%2/2024").arg(i % 28 + 1).arg(i % 12 + 1));
            // Every seventh row, starting with i = 0, carries a line break for the pilcrow check.
            A->SaveCellData(cgcDesc, i % 7 == 0 ? QStringLiteral("Attendance %1\r\non client").arg(i)
                                                : QStringLiteral("Perusing papers %1").arg(i));
            A->SaveCellData(cgcTime, QStringLiteral("%1").arg(6 + i % 90));
        }
        // This order fixes the column numbers the tests use: 1 date, 2 description, 3 time, 4 fee
        // earner.
        for (int Kind : {int(cgcDate), int(cgcDesc), int(cgcTime), int(cgcFE)}) {
            auto* C = new TGridColItem(&Cols);
            C->SetColType(Kind);
            // Defaults go in before the width, so the width set below is the one that stands.
            SetDefaultColumnValues(dtPartAtts, *C, true, false);
            // Wide enough that no text is cut short.
            C->SetWidth(Kind == cgcDesc ? 320 : 110);
            Cols.Add(C, -1);
        }
        List.SetCurrentItemIndex(0);
    }

    // Declaration order matters: Part points to Bill and List to Part, so each must be built
    // after, and destroyed before, what it points to.
    TTestKarvell App;
    AttBill Bill;
    AttPart Part{&Bill};
    TkrDataList List{&Part, dtPartAtts, true};
    TestList Cols;
};

TEST_F(AttendanceGrid, PaintsTheRowsDataStringsAndKeepsAScreenshot)
{
    GridHost Host;
    Host.resize(900, 600);
    TObjectGrid* G = Host.Grid;
    G->SetColumns(&Cols);
    G->SetRows(&List);
    Host.ShowActive();
    G->MoveTopLeft(1, 5);
    G->HideEditor();

    TextRecorder Recorder(G->viewport()->size());
    {
        // The inner scope ends the painter before the recorded texts are read.
        QPainter P(&Recorder);
        // A painter on the recorder does not start with the grid's font, which affects how texts
        // are measured.
        P.setFont(G->font());
        G->PaintGrid(P, QRect(QPoint(0, 0), G->viewport()->size()));
    }
    const int First = G->TopRowD();
    const int Last = G->LastFullVisibleRow();
    ASSERT_GT(Last - First, 5);
    QStringList Expected{QStringLiteral("Date"), QStringLiteral("Description"), QStringLiteral("Time/No."),
                         QStringLiteral("Fee Earner")};
    // D counts rows from 1 while the list counts from 0, hence D - 1 below.
    for (int D = First; D <= Last + 1 && D <= 1000; ++D) {
        auto* Row = static_cast<TGridRowItem*>(List.GetItem(D - 1));
        Expected << QString::number(D);
        for (int Kind : {int(cgcDate), int(cgcDesc), int(cgcTime), int(cgcFE)}) {
            const QString Text = PilcrowFromLineBreaks(Row->DataString(Kind, false, false), true);
            if (!Text.isEmpty())
                Expected << Text;
        }
    }
    // The texts of the rows shown, in order; the partly shown last row too.
    QStringList Painted = Recorder.Texts;
    // A row gives at most five texts, its number and four cells, so the partly shown last row may
    // be missing. The assertion also keeps the loop below from passing on an almost empty
    // recording.
    ASSERT_GE(Painted.size(), Expected.size() - 5);
    for (int I = 0; I < Painted.size() && I < Expected.size(); ++I)
        EXPECT_EQ(Painted[I], Expected[I]) << I;
    // Item 7 is grid row 8, in view because the top row was set to 5 and more than six full rows
    // are shown. The literal checks the pilcrow without the helper that built Expected.
    EXPECT_TRUE(Painted.contains(QStringLiteral("Attendance 7 \u00B6 on client")));

    // Only the saving is checked; the picture is not compared with anything.
    const QImage Shot = Host.grab().toImage();
    EXPECT_TRUE(Shot.save(ScreenshotPath(QStringLiteral("objectgrid_attendances.png"))));
}

TEST_F(AttendanceGrid, EditsReachTheAttendanceThroughItsOwnStore)
{
    GridHost Host;
    TObjectGrid* G = Host.Grid;
    G->SetColumns(&Cols);
    G->SetRows(&List);
    Host.ShowActive();
    // Column 3 is the time and row 2 is list item 1, which was seeded with the text 7.
    G->MoveCurrentCell(3, 2, true);
    ASSERT_EQ(G->EditCtrl(), G->GridEdit());
    G->GridEdit()->setText(QStringLiteral("1:30"));
    // Tab both commits the text and moves on to column 4, as the two checks below expect.
    QTest::keyClick(G->GridEdit(), Qt::Key_Tab);
    auto* A = static_cast<TAttendance*>(List.GetItem(1));
    // 1:30 is read as hours and minutes: 60 + 30 = 90.
    EXPECT_EQ(A->Time(), 90);
    EXPECT_EQ(G->CurrentColD(), 4);
}

} // namespace
