/*
 * Walks the lines of an event plan's escaped-work and scheme tables and hands each row's content
 * to callbacks, so the table layout stays with the caller. Event and work texts are built as RTF
 * with case text escaped, while grouping compares an unescaped copy. The small helpers turn a
 * line's or a part's flags into the answers a form prints.
 */
#include "legalaid/eventplans/eventplanescapedwork.h"

#include "core/framework/formatpatterns.h"
#include "core/framework/tokenservices.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/caseplans/caseplanstandard.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"

void kr::eventplan::WalkEscapedLines(TExportingList* Items, const TPhraseText& Phrase,
                                     const std::function<void()>& Blank,
                                     const std::function<void(const TEscapedLine&)>& Row)
{
    // A null list counts as empty, so neither callback runs.
    const int Count = Items ? Items->Count() : 0;
    // The phrases for lines without a description are the application's.
    TCasePlanExportOptions* App = ApplicationExportOptions().CasePlanEP();
    QString Group;
    for (int i = 0; i < Count; ++i) {
        auto* Line = static_cast<TCasePlanSchItem*>(Items->GetItem(i));
        TEscapedLine Out;
        Out.Line = Line;
        Out.Last = i == Count - 1;
        const TRTFText Date = Phrase(App->Date(), Line);
        const bool Dated = Line->MiscType() == cpmProc && !Date.IsEmpty();
        // This plain key mirrors the event text built below and must change with it. Two lines
        // with the same event but different dates form two groups; undated ones form one.
        const QString Plain = (Dated ? Date.Rtf() + QStringLiteral(" - ") : QString()) + Line->Event();
        Out.NewGroup = Plain != Group;
        if (Out.NewGroup) {
            // For events A, B, B the blank comes before the first B; for A, A, B there is none,
            // since B starts at the last line.
            if (!Group.isEmpty() && !Out.Last)
                Blank();
            Out.Event = (Dated ? Date + TRTFText::Fragment(QStringLiteral(" - ")) : TRTFText())
                        + TRTFText::Plain(Line->Event());
            Group = Plain;
        }
        if (Out.NewGroup && !Line->Header().isEmpty())
            Out.Work += TRTFText::Plain(Line->Header()) + TRTFText::Fragment(QStringLiteral("\\line\\line "));
        const QString Category = Line->CategoryNameNonDefault(QString());
        if (!Category.isEmpty())
            Out.Work += TRTFText::Fragment(Category + u' ');
        if (!Line->Description().isEmpty()) {
            Out.Work += TRTFText::Plain(Line->DescriptionEx());
        } else if (Line->MiscType() == cpmProc) {
            // The first match wins: a line with both counsel and an expert takes the counsel
            // phrase. The rate class decides only when none of the three applies.
            const TExportPhrase* Unidentified = Line->HasCounsel()        ? App->UnidentifiedCounselFee()
                                                : Line->HasExpert()       ? App->UnidentifiedExpert()
                                                : Line->HasDisbursement() ? App->UnidentifiedDisb()
                                                                          : TCasePlanStandardTemplate::UnidentifiedPhrase(Line->RateClass());
            Out.Work += Phrase(Unidentified, Line);
        }
        Row(Out);
    }
}

QString kr::eventplan::PartClaimNote(const TCasePlanSchItem& Line)
{
    // Other work types never get a note, whatever their percentage.
    if ((Line.WorkType() != ewtDisb && Line.WorkType() != ewtExpert) || Line.Percentage() == Currency::FromPounds(100))
        return QString();
    return QStringLiteral(" (") + FormatMoneyPattern(Line.Percentage(), QStringLiteral("xx.o"), 0)
           + QStringLiteral("% of ") + FormatMoneyPattern(Line.OriginalDisbursement(), QStringLiteral("\u00A3txx.oo"), 0)
           + QStringLiteral(" claimed)");
}

const char* kr::eventplan::PreviousHearingAttendance(const TCasePlanSchItem& Line)
{
    const bool Sol = Line.EventsPrevSolSolicitor();
    const bool Counsel = Line.EventsPrevSolCounsel();
    return Sol && Counsel ? "Both" : Sol ? "Solicitor" : Counsel ? "Counsel" : "";
}

kr::eventplan::TCounselCharging kr::eventplan::CounselCharging(const TCasePlanPart* Part)
{
    const bool FAS = Part && Part->PrevSolCounselFAS();
    const bool Events = Part && Part->PrevSolCounselEvents();
    // The three results exclude each other: with both flags set only Both is true, and a null part
    // leaves all false.
    return {FAS && !Events, Events && !FAS, FAS && Events};
}

void kr::eventplan::WalkSchemeParts(TCasePlanSchedules* S, TExportingList* (TCasePlanPart::*List)() const,
                                    const std::function<void(TCasePlanPart*, TExportingList*, bool Heading)>& Lines)
{
    if (!S)
        return;
    TExportingList* Parts = S->Parts();
    // The plan's part count is settled once here; each part's own list is tested later, so an
    // empty part gets no heading but still reaches the callback.
    const bool Headings = ExportWizardOptions().CPEventsPartBreak() && Parts->Count() > 1;
    for (int p = 0; p < Parts->Count(); ++p) {
        auto* Part = static_cast<TCasePlanPart*>(Parts->GetItem(p));
        // Set before the list is fetched and the callback runs, so both see the nature of the part
        // in hand.
        S->SetNatureOfProceedings(Part->NatureOfProceedings());
        TExportingList* Of = (Part->*List)();
        Lines(Part, Of, Headings && Of->Count() > 0);
    }
}
