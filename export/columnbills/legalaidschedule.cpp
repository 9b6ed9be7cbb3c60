/*
 * Puts a court heading and a ruled title in front of the three-column table and marks the template
 * as a legal-aid schedule. ExportBillBody drives the order: heading first, then a separation from
 * the table, then the body of T3ColTable. Each heading text is written as a complete table row to
 * the shared writer from ExportRTFWriter, and no row is written when there is none. Column lines
 * are switched off and on again around the heading, so the order of those steps matters.
 */
#include "export/columnbills/legalaidschedule.h"

#include "core/framework/classinfo.h"
#include "core/framework/tokens.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/headingrows.h"
#include "export/columnbills/linehelpers.h"
#include "export/columnbills/tablehelpers.h"
#include "export/model/exportingdocument.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

using kr::columns::HeadingLeft;
using kr::columns::HeadingRight;
using kr::columns::White;
using kr::columns::detail::F;

const TkrClassInfo& TCLSScheduleTableTemplate::StaticClass()
{
    // Built on the first call, which also builds the parent's record first, so the order in which
    // files are initialised does not matter.
    static const TkrClassInfo Info{"TCLSScheduleTableTemplate", &T3ColTable::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCLSScheduleTableTemplate::ClassType() const { return StaticClass(); }

void TCLSScheduleTableTemplate::DefaultValues()
{
    // Runs first so that the funding flags below override whatever it sets.
    T3ColTable::DefaultValues();
    IsCLSSchedule = true;
    SetISCLS(true);
    SetISIP(false);
    SetIsCLSIPBill(false);
    // Stays last, so that the setters above do not leave a freshly defaulted template counted as
    // changed.
    SetHasChanged(false);
}

QString TCLSScheduleTableTemplate::OldSettingsFileName() const { return QString(); }

void TCLSScheduleTableTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    T3ColTable::SetTemplateVariables(Doc);
    if (Doc)
        Doc->SetWantSchRates(true);
}

// Court heading

void TCLSScheduleTableTemplate::ExportTextRow(const TRTFText& Text, bool Ruled, const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // For CellDef 0 draws a rule and -1 leaves it out; the one value serves the top and bottom
    // edges.
    const int32_t Rule = Ruled ? 0 : -1;
    RTF->CellDef(HeadingRight, -1, -1, Rule, Rule, mtNone, vaBottom, 0, -1, White, 100);
    const QList<TRTFText> NoteLines = NotesRTF(Notes);
    RTF->CellContents(Text, pkNone, paLeft, NoteLines.isEmpty() ? nullptr : &NoteLines);
    RTF->MakeRow(HeadingLeft, 0, false, pkNone, -1);
}

void TCLSScheduleTableTemplate::ExportCourtText(const QString& s, const QString& s2, bool Tramlines,
                                                const QStringList* Notes)
{
    // Tramlines and Notes go to the base only; the row below, with cells from 964 to 6800 and from
    // 6800 to 10090, uses neither.
    T3ColTable::ExportCourtText(s, s2, Tramlines, Notes);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The texts are evaluated phrases: their data arrive escaped.
    for (int32_t Edge : {6800, HeadingRight})
        RTF->CellDef(Edge, -1, -1, -1, -1, mtNone, vaBottom, 0, -1, White, 100);
    RTF->CellContents(F(s), pkNone, paLeft);
    RTF->CellContents(F(s2), pkNone, paRight);
    RTF->MakeRow(HeadingLeft, 0, false, pkNone, -1);
    // An empty unruled row as space below the court text.
    ExportTextRow(TRTFText(), false, nullptr);
}

void TCLSScheduleTableTemplate::ExportSimpleText(const QString& s)
{
    T3ColTable::ExportSimpleText(s);
    ExportTextRow(F(s), false, nullptr);
}

void TCLSScheduleTableTemplate::ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                                                    const QStringList* Notes)
{
    // Unlike the two methods above, this one does not call the base.
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        kr::columns::WriteCasePartyRow(*RTF, s, s2, s3, Notes);
}

void TCLSScheduleTableTemplate::ExportHeadingTail(TExportingDocument* Doc)
{
    TkrObjTokenData Data(Doc);
    // Without a document the phrase is evaluated with no token data, not with data built on null.
    const TRTFText Title =
        F(EvaluatePhrase(this, ExportOptions()->BillEP()->CLSScheduleDescription(), Doc ? &Data : nullptr));
    ExportTextRow(Title, true, nullptr);
    ExportTextRow(TRTFText(), false, nullptr);
}

// Body

void TCLSScheduleTableTemplate::ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport)
{
    // Must precede the next statement, which reads the bill.
    if (!Bill)
        return;
    // Graphic lines would be drawn on the heading's page too: that page
    // goes without them, and the table starts on the next.
    const bool Graphic = Bill->CLSSchColumnLines() == bclGraphic;
    if (Graphic)
        SetColumnLines(false);
    ExportCourtHeading(Bill);
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter()) {
        if (Graphic) {
            // The heading's section has to end before the table's begins; the column lines come
            // back on only after that.
            RTF->EndSection(false);
            RTF->StartSection(true);
        } else {
            // A paragraph keeps the heading's rows and the table's apart:
            // a reader that joins adjacent rows into one table would move
            // the table to the heading's left edge and off the page.
            RTF->EmptyPara();
        }
    }
    // Outside the writer check, so the setting is restored even when there is no writer.
    if (Graphic)
        SetColumnLines(true);
    T3ColTable::ExportBillBody(Bill, DummyExport);
}
