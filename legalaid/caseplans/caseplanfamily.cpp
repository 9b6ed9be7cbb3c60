/*
 * Builds the cell texts and writes the rows that the family case plans share, as free functions
 * given the engine, the cell padding and the plan or line to work on. LineDescription,
 * UnidentifiedLineText and PercentageNote hand back text for the caller to join into a cell, while
 * the two Rows functions write straight to the engine. KeyEventCell does both: it may write a row
 * of its own before it returns a cell, so it has to run before the caller writes the row that
 * holds that cell.
 */
#include "legalaid/caseplans/caseplanfamily.h"

#include "core/casefile/file.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/tokens.h"
#include "core/model/solicitor.h"
#include "export/model/exportingtemplate.h"
#include "export/model/rtfrows.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplanschitem.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::caseplancell;

namespace kr::caseplanfamily {

TRTFText LineDescription(const TCasePlanSchItem* Line)
{
    if (dynamic_cast<const TCasePlanFASSchItem*>(Line))
        return F(Line->DescriptionEx());
    return D(Line->DescriptionEx());
}

TRTFText UnidentifiedLineText(TExportingTemplate* T, TCasePlanSchItem* Line, TRateClass RateClass)
{
    if (Line->MiscType() != cpmProc)
        return TRTFText();
    TCasePlanExportOptions* P = ApplicationExportOptions().CasePlanEP();
    const TExportPhrase* Phrase = nullptr;
    // Counsel, expert and disbursement are tested before the rate class, so a line with counsel
    // takes the counsel's fee phrase even if its class is rcPreparation.
    if (Line->HasCounsel())
        Phrase = P->UnidentifiedCounselFee();
    else if (Line->HasExpert())
        Phrase = P->UnidentifiedExpert();
    else if (Line->HasDisbursement())
        Phrase = P->UnidentifiedDisb();
    else
        switch (RateClass) {
        case rcPreparation: Phrase = P->UnidentifiedPreparation(); break;
        case rcAdvocacy: Phrase = P->UnidentifiedAdvocacy(); break;
        case rcCounsel: Phrase = P->UnidentifiedCounsel(); break;
        case rcTW: Phrase = P->UnidentifiedTW(); break;
        case rcTC: Phrase = P->UnidentifiedTC(); break;
        case rcLO: Phrase = P->UnidentifiedLO(); break;
        case rcLI: Phrase = P->UnidentifiedLI(); break;
        case rcRLO: Phrase = P->UnidentifiedrLO(); break;
        case rcEmail: Phrase = P->UnidentifiedEmail(); break;
        default: break;
        }
    if (!Phrase)
        return TRTFText();
    TkrObjTokenData Obj(Line);
    return F(EvaluatePhrase(T, Phrase, &Obj));
}

TClaimCell KeyEventCell(TkrRTFEngine* W, int32_t Padding, const TCasePlanSchItem* Line, const TRTFText& Event,
                        std::span<const int32_t> Edges, uint8_t Rules, bool IsLast, QString& LastKeyEvent,
                        TRTFText& Work)
{
    // The comparison is on the RTF text. An event without text equals the empty starting value, so
    // leading lines without an event also end here, and Work gets no header.
    if (Event.Rtf() == LastKeyEvent)
        return Empty(Edges[0], Rules);
    // The first event has nothing above it to be spaced from. On the last line Rules may hold the
    // closing bottom rule, which a spacer would draw one row early. Events A, A, B, C give A, an
    // empty cell, a spacer and B, then C without a spacer.
    if (!LastKeyEvent.isEmpty() && !IsLast) {
        QList<TClaimCell> Spacer{Empty(Edges[0], Rules)};
        for (size_t i = 1; i < Edges.size(); ++i)
            Spacer << V(Empty(Edges[i], Rules), vaBottom);
        kr::WriteRow(W, {}, Spacer, Padding);
    }
    LastKeyEvent = Event.Rtf();
    if (!Line->Header().isEmpty())
        Work += D(Line->Header()) + F("\\line\\line ");
    // N keeps the address of the notes list, not a copy, so the list must live until the row is
    // written.
    return K(N(Cell(Edges[0], Rules, Event), Line->EventNotes()), pkTogether);
}

QString PercentageNote(const TExportingSchItem* Line)
{
    // The percentage is held as a Currency, so a full claim compares equal to 100 pounds.
    if ((Line->WorkType() != ewtExpert && Line->WorkType() != ewtDisb)
        || Line->Percentage() == Currency::FromPounds(100))
        return QString();
    return QStringLiteral(" (") + FormatMoneyPattern(Line->Percentage(), QStringLiteral("xx.o"), 0)
           + QStringLiteral("% of ")
           + FormatMoneyPattern(Line->OriginalDisbursement(), QStringLiteral("\u00A3txx.oo"), 0)
           + QStringLiteral(" claimed)");
}

namespace {

void Item(TkrRTFEngine* W, int32_t Padding, uint8_t Rules, TParagraphKeep Keep, const TRTFText& Content)
{
    kr::WriteRow(W, {}, {K(Cell(14000, Rules, Content), Keep)}, Padding);
}

} // namespace

void CaseAnalysisRows(TkrRTFEngine* W, int32_t Padding, TCasePlan* Doc)
{
    auto Heading = [&](uint8_t Rules, const char* Text, const char* After = "\\line") {
        Item(W, Padding, Rules, pkNext, F(QStringLiteral("{\\b ") + QString::fromUtf8(Text) + u'}') + F(After));
    };
    auto Data = [&](uint8_t Rules, const QString& Text) { Item(W, Padding, Rules, pkNone, D(Text) + F("\\line")); };
    // OpenBottom starts a box and OpenTop closes it. Item C can start with Sides because the row
    // above has already drawn the rule between them.
    Heading(OpenBottom, "B. Objectives", " \\line");
    Data(OpenTop, Doc->Objectives());
    Heading(Sides, "C. Case Analysis");
    Heading(Sides, "The Legal Issues Are:");
    Data(Sides, Doc->LegalIssues());
    Heading(Sides, "The favourable facts are:");
    Data(Sides, Doc->FavourableFacts());
    Heading(Sides, "The unfavourable facts are:");
    Data(OpenTop, Doc->UnfavourableFacts());
    Item(W, Padding, OpenBottom, pkNext,
         F("{\\b D. Funding Code Assessment} - {\\i Not required in public law Children Act proceedings but to be "
           "completed in full in private law and money cases}\\line"));
    Data(OpenTop, Doc->FundingCodeAssessment());
    Heading(OpenBottom, "E. Case Theory");
    Data(OpenTop, Doc->CaseTheory());
}

void CaseManagementRows(TkrRTFEngine* W, int32_t Padding, TCasePlan* Doc, const TFile* File)
{
    Item(W, Padding, Box, pkNext, F("{\\b CASE MANAGEMENT INFORMATION}\\line"));
    Item(W, Padding, OpenTop, pkNext,
         F("I. Team Personnel (including Solicitors Employees, Experts, Counsel and/or Solicitor Advocate)\\line"));
    Item(W, Padding, OpenTop, pkNone, D(Doc->TeamPersonnel(false)) + F("\\line"));
    W->EmptyPara();
    W->Para(F("{\\b\\fs22 I confirm that a copy of this case plan has been sent to the client/children's guardian}"),
            pkNone, paLeft);
    W->EmptyPara();
    W->EmptyPara();
    // Without a firm the name and reference print empty, and the signature line still stands.
    const TSolicitorFirm* Firm = File->Solicitor();
    // The first piece opens the RTF group and the last one closes it, so the pieces must stay
    // together and in order.
    W->Para(F("{\\fs22 Signed.............................  Date...............................  Firm:  ")
                + D(Firm ? Firm->Name() : QString()) + F("  Ref:  ") + D(Firm ? Firm->Ref() : QString()) + F("}"),
            pkNone, paLeft);
}

} // namespace kr::caseplanfamily
