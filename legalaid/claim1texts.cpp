// What the claim forms print of the claim beyond its stored answers: the
// narratives from the parts, the explanations of the property marks, the
// assessed disbursements brought in from the bill, and the form texts
// (ticks, answers of the aspect's fixed-fee settings, texts blanked in a
// fixed-fee case or padded to their field).
#include "legalaid/claim1.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/framework/gridlist.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/texthelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/ui.h"
#include "core/model/krdate.h"
#include "core/work/counsel.h"
#include "core/work/disbcalc.h"
#include "core/framework/tokens.h"
#include "export/model/exportingtemplate.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportphrase.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/propertyphrases.h"
#include "legalaid/claim1ass.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claim1settings.h"
#include "writers/rtfengine.h"
#include "legalaid/legalaidui.h"

namespace {

// A line end followed by an empty line. It separates the texts of different parts, so Joined gives
// the text unchanged for one part and an empty string for none.
const QString BlankLine = QStringLiteral("\r\n\r\n");

QString Joined(const QStringList& Texts) { return Texts.join(BlankLine); }

// Zero gives an empty string, so the form field stays blank instead of showing 0.00. A negative
// amount is not zero and is printed with its two decimals.
QString StoredMoney(Currency Value) { return Value.IsZero() ? QString() : Value.ToFixedText(2); }

// The change of case a field's case code asks ("A" upper, "a" lower, "S"/"s"
// sentences, "W"/"w" words) on plain text.
QString InCaseOf(const QString& Text, const QString& CaseCode)
{
    // Only the first character of the code counts. An empty code becomes a null character, which
    // matches no case below and returns the text unchanged.
    const char16_t K = CaseCode.isEmpty() ? u'\0' : CaseCode.at(0).unicode();
    if (K == 'A')
        return Text.toUpper();
    if (K == 'a')
        return Text.toLower();
    if (K != 'S' && K != 's' && K != 'W' && K != 'w')
        return Text;
    // The letter itself picks words or sentences, and its case decides what happens to the other
    // letters. Lower-case codes push them down, while upper-case codes leave them as typed, so
    // "HMCTS fee" gives "HMCTS Fee" under W but "Hmcts Fee" under w.
    const bool Words = K == 'W' || K == 'w';
    const bool Lower = K == 's' || K == 'w';
    QString Result = Text;
    // Both flags start true so that the very first character is capitalised. A full stop sets
    // Sentence and a space sets Word, and the next character of another kind uses up both.
    bool Sentence = true;
    bool Word = true;
    for (QChar& C : Result) {
        if (C == QLatin1Char('.')) {
            Sentence = true;
            continue;
        }
        if (C == QLatin1Char(' ')) {
            Word = true;
            continue;
        }
        // A sentence start needs the space as well as the full stop, so a stop inside a number or
        // reference does not force a capital. Under s, "PAID. SEE 3.b" becomes "Paid. See 3.b":
        // the S follows stop and space, but the b follows the stop alone.
        if ((Sentence && Word) || (Word && Words))
            C = C.toUpper();
        else if (Lower)
            C = C.toLower();
        Sentence = false;
        Word = false;
    }
    return Result;
}

} // namespace

// ---- Narratives ------------------------------------------------------------------

namespace {

// Collects the texts of the parts with the given assignment, in the order of the schedules. Enh
// picks the enhancement justification instead of the narrative. Without schedules the loop does
// not run and the list is empty.
QStringList PartTexts(const TClaim1Schedules* S, TPartNarrativeAssignment Kind, bool Enh)
{
    QStringList Texts;
    for (int I = 0; S && I < S->PartCount(); ++I) {
        TExportingPart* P = S->Part(I);
        if (P->PartNarrativeAssignment() != Kind)
            continue;
        // Empty texts are left out, otherwise Joined would print a run of blank lines for a part
        // that has nothing to say.
        const QString Text = Enh ? P->PartEnhJustification() : P->PartNarrative();
        if (!Text.isEmpty())
            Texts << Text;
    }
    return Texts;
}

// Looks at the assignment alone, not at the text. A part that is set to append but has no
// narrative still counts, so HasAppendedPartNarratives can be true while AppendedPartNarratives
// returns an empty string.
bool AnyAssigned(const TClaim1Schedules* S, TPartNarrativeAssignment Kind)
{
    for (int I = 0; S && I < S->PartCount(); ++I)
        if (S->Part(I)->PartNarrativeAssignment() == Kind)
            return true;
    return false;
}

} // namespace

bool TClaim1::HasAppendedPartNarratives() { return AnyAssigned(FSchedules.get(), pnaAppendedToNarrative); }

// Appending takes precedence: one appended part anywhere makes this false, even when other parts
// are set to replace the narrative.
bool TClaim1::HasReplacingPartNarratives()
{
    return AnyAssigned(FSchedules.get(), pnaInsteadOfNarrative) && !HasAppendedPartNarratives();
}

// Returns the replacing texts even when appended parts exist as well. The precedence between the
// two kinds is decided in HasReplacingPartNarratives, not here.
QString TClaim1::ReplacingPartNarratives() { return Joined(PartTexts(FSchedules.get(), pnaInsteadOfNarrative, false)); }
QString TClaim1::AppendedPartNarratives() { return Joined(PartTexts(FSchedules.get(), pnaAppendedToNarrative, false)); }
QString TClaim1::ReplacingPartEnhJustifications()
{
    return Joined(PartTexts(FSchedules.get(), pnaInsteadOfNarrative, true));
}
QString TClaim1::AppendedPartEnhJustifications()
{
    return Joined(PartTexts(FSchedules.get(), pnaAppendedToNarrative, true));
}

// Builds the narrative straight from the bill and its parts, not from the schedules, and so
// applies its own filter for excluded and unexported parts. Outside a bill the result is empty.
QString TClaim1::CCMSNarrative() const
{
    auto* Bill = dynamic_cast<TBill*>(const_cast<TClaim1*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return QString();
    QString Result = Bill->Narrative();
    QStringList Appended;
    QStringList Replacing;
    for (TPart* Part : kr::PartsOf(*Bill->Parts())) {
        const TPartExportSettings* S = Part->Options()->ExportSettings();
        // Parts without a narrative are dropped before their assignment is read. Unlike in
        // AnyAssigned, an appending part with no text therefore does not stop the replacing parts
        // from taking effect.
        if (Part->Excluded() || S->CLAIM1Export() == etNotExported || Part->PartNarrative().isEmpty())
            continue;
        if (S->CLAIM1PartNarrativeAssignment() == pnaAppendedToNarrative)
            Appended << Part->PartNarrative();
        else if (S->CLAIM1PartNarrativeAssignment() == pnaInsteadOfNarrative)
            Replacing << Part->PartNarrative();
    }
    // Appended texts win over replacing ones, which are then ignored. With a bill narrative N,
    // appended texts A and B and a replacing text R, the result is N, A, B with blank lines
    // between. Without A and B it is R alone, and N is dropped.
    if (!Appended.isEmpty())
        return Result.isEmpty() ? Joined(Appended) : Result + BlankLine + Joined(Appended);
    if (!Replacing.isEmpty())
        return Joined(Replacing);
    return Result;
}

QString TClaim1::PropertyDescription(TExportingTemplate* T, const QString& Format)
{
    QString Result = TExportingDocument::PropertyDescription(T, Format);
    // A missing template, missing options or missing schedules is no error: the inherited
    // description is returned as it stands.
    const TPropertyPhrases* Phrases = T && T->ExportOptions() ? T->ExportOptions()->PropertyPhrases() : nullptr;
    if (!Phrases || !FSchedules)
        return Result;
    // The order of this table is the order in which the explanations are printed. A phrase may be
    // null, which the loop checks before using it.
    const std::pair<TPropertyType, TPropertyPhrase*> Kinds[] = {
        {ptEstimated, Phrases->Estimated()},
        {ptPrintOut, Phrases->PrintOut()},
        {ptReceipt, Phrases->Receipt()},
        {ptInvoice, Phrases->Invoice()},
    };
    for (const auto& [Kind, Phrase] : Kinds) {
        // An explanation is added only when the schedules really contain an item with that
        // property, so the form does not explain a mark that it does not show.
        if (!Phrase || !FSchedules->HasProperty(Kind))
            continue;
        const QString Explanation = Phrase->Explanation();
        // Plain text: the writer escapes it where it lands.
        if (!Explanation.isEmpty())
            Result += QStringLiteral("\r\n ") + InCaseOf(Explanation, Format);
    }
    return Result;
}

TDataAnswer TClaim1::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                      const QString& Obj, const QString& Field, const QString& Format)
{
    // The two fields answered here are recognised by name in any letter case and whatever Obj
    // says. Every other field goes to the inherited translation.
    if (Field.compare(QLatin1String("PROPERTYDESCRIPTION"), Qt::CaseInsensitive) == 0)
        return TDataAnswer::Plain(PropertyDescription(T, Format));
    if (Field.compare(QLatin1String("FGFCOUNSELNAMESSTR"), Qt::CaseInsensitive) == 0)
        return TDataAnswer::Plain(FGFCounselNamesStr());
    return TExportingDocument::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// ---- Assessed disbursements ------------------------------------------------------------

void TClaim1::UpdateAssDisbs(bool WantMessages, bool WantUpdate)
{
    if (!FAssDisbsAuto) {
        // With automatic updating off, the existing lines keep their amounts and only lose their
        // automatic mark. This path returns before Refill is created, so the grid is not refilled
        // here even if WantUpdate is set.
        for (int I = 0; I < FAssItems->Count(); ++I)
            if (auto* Line = dynamic_cast<TClaim1Ass*>(FAssItems->GetItem(I)))
                Line->SetAuto(false);
        return;
    }
    // The window refills whatever happens below.
    struct TRefill
    {
        bool Wanted;
        // Running this in the destructor covers each way out below, including the early return
        // when there is nothing assessed. It also runs after the last line has been added, so the
        // grid shows the finished list.
        ~TRefill()
        {
            if (Wanted && LegalAidUI->ShowingAssessedCosts())
                LegalAidUI->UpdateAssessedGrid();
        }
    } Refill{WantUpdate};
    TDisbCalc DC;
    // Experts must be kept apart because the claim has a work type of its own for them. The totals
    // tested below and the Expert answer of each item are used on that basis.
    DC.SetWantSeparateExperts(true);
    if (auto* Bill = dynamic_cast<TBill*>(FindOwner(u"TBill")))
        Bill->CalcAssessedDisbs(DC);
    // Leaving here, before the deletion, keeps the lines already in the list when the bill yields
    // no assessed amounts. The message needs both the caller's wish and a warning from the
    // calculation.
    if (DC.DisbTotal().IsZero() && DC.ExpertTotal().IsZero()) {
        if (WantMessages && DC.AssessedWarning())
            ShowMessage(QStringLiteral(
                "The assessed amounts have not been set for the disbursements. You can do this for each disbursement "
                "individually or you can mark all assessed as drawn via the entry in the tools menu."));
        return;
    }
    // Counts down because a deletion moves the later lines up by one, and counting upwards would
    // skip the line after each deleted one. The work type alone decides: expert and other
    // disbursement lines go whether or not they are marked automatic, and lines of other types
    // stay.
    for (int I = FAssItems->Count() - 1; I >= 0; --I)
        if (auto* Line = dynamic_cast<TClaim1Ass*>(FAssItems->GetItem(I));
            Line && (Line->WorkType() == awtExpert || Line->WorkType() == awtOtherDisbs))
            FAssItems->Delete(I, true);
    for (int I = 0; I < DC.Count(); ++I) {
        const TDisbCalcItem& Item = DC.Item(I);
        // The cast is unchecked, so it relies on FAssItems creating TClaim1Ass lines. The new line
        // is filled through the returned pointer.
        auto* Line = static_cast<TClaim1Ass*>(FAssItems->Add(nullptr, -1));
        Line->SetWorkType(Item.Expert() ? awtExpert : awtOtherDisbs);
        Line->SetNet(Item.Amount());
        Line->SetVat(Item.VatAmount());
        // Marks the line as produced by this method. The mark is taken off again when the method
        // next runs with automatic updating switched off.
        Line->SetAuto(true);
    }
}

// The legend is given only for the four claim types listed, and only if the schedules ask for it.
// The leading spaces are part of the text.
QString TClaim1::AddendumText() const
{
    switch (FClaimType) {
    case cctLSC:
    case cctHCC:
    case cctHCCFAS:
    case cctLSCCourtBill:
        if (FSchedules && FSchedules->NeedsAddendumText())
            return QStringLiteral("  * = see addendum");
        return QString();
    default: return QString();
    }
}

// Each line's sort date is worked out from that of the line before it, so the lines must already
// be in their intended order. The first line starts from 0.
void TClaim1::SetSortDates(TGridList* Lines)
{
    double Previous = 0;
    for (int I = 0; Lines && I < Lines->Count(); ++I)
        if (auto* Line = dynamic_cast<TCLAIM1SchItem*>(Lines->GetItem(I))) {
            // The calculation must come before SortDate is read, as the value it leaves is passed
            // on to the next line. Entries of another class are skipped and leave Previous as it
            // was.
            Line->CalculateSortDate(Previous);
            Previous = Line->Date()->SortDate();
        }
}

// ---- Answers of the aspect's fixed-fee settings --------------------------------------

namespace {
// Gives null when there are no schedules, no settings or settings of the other class, since a
// dynamic_cast of null is null too. The public-law answers below are then all false, so none of
// their boxes is ticked.
const TPublicLaw2010* PublicOf(const TClaim1Schedules* S)
{
    return S ? dynamic_cast<const TPublicLaw2010*>(S->CLAIM1ASettings()) : nullptr;
}
const TPrivateLaw2010* PrivateOf(const TClaim1Schedules* S)
{
    return S ? dynamic_cast<const TPrivateLaw2010*>(S->CLAIM1ASettings()) : nullptr;
}
} // namespace

// Unanswered settings hold puaNone, so neither this nor ActingTwoMore is true. The client and
// region answers work the same way with their own None values.
bool TClaim1::ActingOne() const { return PublicOf(FSchedules.get()) && PublicOf(FSchedules.get())->Acting() == puaSingle; }
bool TClaim1::ActingTwoMore() const
{
    return PublicOf(FSchedules.get()) && PublicOf(FSchedules.get())->Acting() == puaMulti;
}
bool TClaim1::ClientChild() const { return PublicOf(FSchedules.get()) && PublicOf(FSchedules.get())->Client() == pucChild; }
bool TClaim1::ClientParent() const
{
    return PublicOf(FSchedules.get()) && PublicOf(FSchedules.get())->Client() == pucParent;
}
bool TClaim1::ClientJoined() const
{
    return PublicOf(FSchedules.get()) && PublicOf(FSchedules.get())->Client() == pucJoined;
}
bool TClaim1::RegionMidlands() const
{
    return PublicOf(FSchedules.get()) && PublicOf(FSchedules.get())->Region() == purMidlands;
}
bool TClaim1::RegionNorth() const { return PublicOf(FSchedules.get()) && PublicOf(FSchedules.get())->Region() == purNorth; }
bool TClaim1::RegionSouth() const { return PublicOf(FSchedules.get()) && PublicOf(FSchedules.get())->Region() == purSouth; }
bool TClaim1::RegionWales() const { return PublicOf(FSchedules.get()) && PublicOf(FSchedules.get())->Region() == purWales; }
bool TClaim1::RegionBasedLondon() const
{
    return PrivateOf(FSchedules.get()) && PrivateOf(FSchedules.get())->Region() == cprrLondon;
}
bool TClaim1::RegionBasedNonLondon() const
{
    return PrivateOf(FSchedules.get()) && PrivateOf(FSchedules.get())->Region() == cprrNonLondon;
}

namespace {
// Finished is a common field of both settings classes, so no cast is needed, but the value alone
// does not tell which set of boxes it belongs to.
TClaim1CourtFinished FinishedOf(const TClaim1Schedules* S)
{
    return S && S->CLAIM1ASettings() ? S->CLAIM1ASettings()->Finished() : ccfNone;
}
} // namespace

// The claim's kind sends the shared answer to the right boxes. With ccfHigh and IsCare true this
// is ticked, while FinishHighCourtPrivate also needs IsPrivateLaw.
bool TClaim1::FinishHighCourt() const { return IsCare() && FinishedOf(FSchedules.get()) == ccfHigh; }
bool TClaim1::FinishCountyCourt() const { return IsCare() && FinishedOf(FSchedules.get()) == ccfCounty; }
bool TClaim1::FinishFPC() const { return IsCare() && FinishedOf(FSchedules.get()) == ccfFPC; }
bool TClaim1::FinishHighCourtPrivate() const { return IsPrivateLaw() && FinishedOf(FSchedules.get()) == ccfHigh; }
bool TClaim1::FinishCountyCourtPrivate() const { return IsPrivateLaw() && FinishedOf(FSchedules.get()) == ccfCounty; }
bool TClaim1::FinishFPCPrivate() const { return IsPrivateLaw() && FinishedOf(FSchedules.get()) == ccfFPC; }

bool TClaim1::ChangeOfSolicitorHalfFeeYes() const
{
    const TClaim12010Settings* S = FSchedules ? FSchedules->CLAIM1ASettings() : nullptr;
    return S && S->ChangeOfSolicitorHalfFee();
}
// Not simply the opposite of the Yes answer: without settings both are false, so neither box is
// ticked.
bool TClaim1::ChangeOfSolicitorHalfFeeNo() const
{
    const TClaim12010Settings* S = FSchedules ? FSchedules->CLAIM1ASettings() : nullptr;
    return S && !S->ChangeOfSolicitorHalfFee();
}
bool TClaim1::OtherProvidersActedYes() const
{
    const TClaim12010Settings* S = FSchedules ? FSchedules->CLAIM1ASettings() : nullptr;
    // Claims without a settings object take the answer from the schedules instead. With no
    // schedules either, both the Yes and the No answer are false.
    return S ? S->OtherProvidersActed() : FSchedules && FSchedules->OtherProvidersActed();
}
bool TClaim1::OtherProvidersActedNo() const
{
    const TClaim12010Settings* S = FSchedules ? FSchedules->CLAIM1ASettings() : nullptr;
    return S ? !S->OtherProvidersActed() : FSchedules && !FSchedules->OtherProvidersActed();
}

namespace {
// Asks for more than PrivateOf does: the claim itself must be private law as well. The London and
// non-London answers above do without this test.
const TPrivateLaw2010* PrivateAnswering(const TClaim1& C, const TClaim1Schedules* S)
{
    return C.IsPrivateLaw() ? PrivateOf(S) : nullptr;
}
} // namespace

bool TClaim1::Enforcement() const
{
    const TPrivateLaw2010* P = PrivateAnswering(*this, FSchedules.get());
    // Only a clear yes counts. cbUnknown gives the same false as cbNo, and Level3 and Level4
    // follow the same rule.
    return P && P->Enforcement() == cbYes;
}
bool TClaim1::Level3() const
{
    const TPrivateLaw2010* P = PrivateAnswering(*this, FSchedules.get());
    return P && P->Level3() == cbYes;
}
bool TClaim1::Level4() const
{
    const TPrivateLaw2010* P = PrivateAnswering(*this, FSchedules.get());
    return P && P->Level4() == cbYes;
}
bool TClaim1::PaymentOnAccountYes() const
{
    const TPrivateLaw2010* P = PrivateAnswering(*this, FSchedules.get());
    return P && P->PaymentOnAccount();
}
bool TClaim1::PaymentOnAccountNo() const
{
    const TPrivateLaw2010* P = PrivateAnswering(*this, FSchedules.get());
    return P && !P->PaymentOnAccount();
}
bool TClaim1::SettlementFeeYes() const
{
    const TPrivateLaw2010* P = PrivateAnswering(*this, FSchedules.get());
    return P && P->SettlementFee() == cbYes;
}
bool TClaim1::SettlementFeeNo() const
{
    const TPrivateLaw2010* P = PrivateAnswering(*this, FSchedules.get());
    // An unanswered question counts as No here, because cbUnknown differs from cbYes. Both answers
    // are false only when no private-law settings answer.
    return P && P->SettlementFee() != cbYes;
}
QString TClaim1::WorkAtAllLevelsReasons() const
{
    const TPrivateLaw2010* P = PrivateAnswering(*this, FSchedules.get());
    return P ? P->WorkAtAllLevelsReasons() : QString();
}

// ---- Money and blanked texts ---------------------------------------------------------------

QString TClaim1::AssNetProfitStr() const { return StoredMoney(FAssNetProfit); }
QString TClaim1::AssProfitVatStr() const { return StoredMoney(FAssProfitVat); }
QString TClaim1::AssNetDisbsStr() const { return StoredMoney(FAssNetDisbs); }
QString TClaim1::AssDisbsVatStr() const { return StoredMoney(FAssDisbsVat); }
QString TClaim1::AssNetExpertStr() const { return StoredMoney(FAssNetExpert); }
QString TClaim1::AssExpertVatStr() const { return StoredMoney(FAssExpertVat); }
QString TClaim1::AssCostsStr() const { return StoredMoney(FAssCosts); }
QString TClaim1::AssCostsVatStr() const { return StoredMoney(FAssCostsVat); }
QString TClaim1::AssNetAdvocacyStr() const { return StoredMoney(FAssNetAdvocacy); }
QString TClaim1::AssAdvocacyVatStr() const { return StoredMoney(FAssAdvocacyVat); }
QString TClaim1::AssNetProfitLessAdvStr() const { return StoredMoney(FAssNetProfitLessAdv); }
QString TClaim1::AssProfitLessAdvVatStr() const { return StoredMoney(FAssProfitLessAdvVat); }
QString TClaim1::AssNetEnhStr() const { return StoredMoney(FAssNetEnh); }
QString TClaim1::AssEnhVatStr() const { return StoredMoney(FAssEnhVat); }
QString TClaim1::AssCounselOldStr() const { return StoredMoney(FAssCounselOld); }
QString TClaim1::AssCounselOldVatStr() const { return StoredMoney(FAssCounselOldVat); }

namespace {
// Text is worked out before this function is entered, even when Fixed then discards it. The calls
// below therefore need FSchedules to be set in a fixed-fee case too.
QString Unless(bool Fixed, const QString& Text) { return Fixed ? QString() : Text; }
} // namespace

QString TClaim1::NetProfitStrFFX() const { return Unless(FFixedFeeCase, FSchedules->NetProfitStr()); }
QString TClaim1::ProfitVatStrFFX() const { return Unless(FFixedFeeCase, FSchedules->ProfitVatStrEx()); }
QString TClaim1::NetCostsStrFFX() const { return Unless(FFixedFeeCase, FSchedules->NetCostsStr()); }
QString TClaim1::CostsVatStrFFX() const { return Unless(FFixedFeeCase, FSchedules->CostsVatStr()); }
QString TClaim1::NetDisbsStrFFX() const { return Unless(FFixedFeeCase, FSchedules->NetDisbsStrEx()); }
QString TClaim1::DisbsVatStrFFX() const { return Unless(FFixedFeeCase, FSchedules->DisbsVatStrEx()); }
QString TClaim1::NetCOunselStrFFX() const { return Unless(FFixedFeeCase, FSchedules->NetCounselStrEx()); }
QString TClaim1::COunselVatStrFFX() const { return Unless(FFixedFeeCase, FSchedules->CounselVatStrEx()); }
QString TClaim1::NetTotalStrFFX() const { return Unless(FFixedFeeCase, FSchedules->NetTotalStrEx()); }
QString TClaim1::TotalVatStrFFX() const { return Unless(FFixedFeeCase, FSchedules->TOtalVatStrEx()); }
QString TClaim1::NetClaimStrFFX() const { return Unless(FFixedFeeCase, FSchedules->NetClaimStrEx()); }
QString TClaim1::ClaimVatStrFFX() const { return Unless(FFixedFeeCase, FSchedules->ClaimVatStrEx()); }
QString TClaim1::ClaimTotalNetStrFFX() const { return Unless(FFixedFeeCase, FSchedules->ClaimTotalNetStrEx()); }
QString TClaim1::ClaimTotalVatStrFFX() const { return Unless(FFixedFeeCase, FSchedules->ClaimTotalVatStrEx()); }
QString TClaim1::FasBasicStrFFX() const { return Unless(FFixedFeeCase, FSchedules->FASBasicStr()); }
QString TClaim1::FasVatStrFFX() const { return Unless(FFixedFeeCase, FSchedules->FASVatStr()); }
QString TClaim1::ExpertBasicStrFFX() const
{
    if (FFixedFeeCase)
        return QString();
    // The mark replaces the amount only when the schedules want expert fees blanked and the claim
    // wants a mark for it. If either says no, the schedules' own text is printed. ExpertVatStrFFX
    // must use the same test so that net and VAT agree.
    return FSchedules->BlankExpertFees() && BlankDisbMark() ? QStringLiteral("  x") : FSchedules->ExpertBasicStr();
}
QString TClaim1::ExpertVatStrFFX() const
{
    if (FFixedFeeCase)
        return QString();
    return FSchedules->BlankExpertFees() && BlankDisbMark() ? QStringLiteral("  x") : FSchedules->ExpertVatStr();
}

// The same schedule figure feeds a public-law and a private-law field. The test on the claim's
// kind leaves the field that does not apply empty.
QString TClaim1::NetProfitLessAdvPublicStr() const { return IsCare() ? FSchedules->NetProfitLessAdvStr() : QString(); }
QString TClaim1::ProfitLessAdvVatPublicStr() const { return IsCare() ? FSchedules->ProfitLessAdvVatStr() : QString(); }
QString TClaim1::NetProfitLessAdvPrivateStr() const
{
    return IsPrivateLaw() ? FSchedules->NetProfitLessAdvStr() : QString();
}
QString TClaim1::ProfitLessAdvVatPrivateStr() const
{
    return IsPrivateLaw() ? FSchedules->ProfitLessAdvVatStr() : QString();
}

// ---- Padded and coded texts -------------------------------------------------------------------

QString TClaim1::CostsOfAllSolicitorsReasonsEx() const
{
    // The reasons belong to the answer No on this one form type. An unanswered question also gives
    // an empty text, which is returned without any padding.
    if (FFormType != cftClaim1 || FCostsOfAllSolicitors != cbNo)
        return QString();
    return PadToLines(FCostsOfAllSolicitorsReasons, 3, 0);
}
QString TClaim1::DebtorAssetsEx() const { return PadToLines(FDebtorAssets, 3, 0); }
QString TClaim1::DebtorFurtherInfoEx() const { return PadToLines(FDebtorFurtherInfo, 3, 0); }
QString TClaim1::InterestBreakdownEx() const { return PadToLines(FInterestBreakdown, 2, 0); }
QString TClaim1::OfferMadeDetailsEx() const { return PadToLines(FOfferMadeDetails, 2, 0); }
QString TClaim1::NonMainCertificateNosEx() const { return PadToLines(NonMainCertificateNos(), 2, 0); }
QString TClaim1::LateSubmissionReasonsEx() const { return PadToLines(FLateSubmissionReasons, 1, 0); }
// Reasons stored earlier stay in the claim but are not printed once the answer is no longer No.
// This text is not padded.
QString TClaim1::MOJStandardsJustificationEx() const
{
    return FMOJStandards == cbNo ? FMOJStandardsJustification : QString();
}

QString TClaim1::CCMSBillTypeStr() const
{
    switch (FCCMSBilLType) {
    case cbtFinal: return QStringLiteral("Solicitor Final");
    case cbtInterim: return QStringLiteral("Solicitor Interim");
    case cbtAdjustment: return QStringLiteral("Solicitor Adjustment");
    case cbtAppeal: return QStringLiteral("Solicitor Appeal");
    }
    // Reached only by a value that is none of the listed types. The switch has no default, so a
    // compiler can warn when a new type is added without a text.
    return QString();
}

QString TClaim1::ClientResponseStr() const
{
    switch (FClientResponse) {
    // No answer recorded prints nothing, whereas ccrNoResponse is an answer in its own right and
    // prints its sentence.
    case ccrNone: return QString();
    case ccrApprovedFull: return QStringLiteral("Approved Bill in Full");
    case ccrApprovedPart: return QStringLiteral("Approved Part of Bill");
    case ccrObjected: return QStringLiteral("Objected to Whole Bill");
    case ccrNoResponse: return QStringLiteral("The client has not responded");
    }
    return QString();
}

QString TClaim1::ProviderLocationStr() const
{
    switch (FProviderLocation) {
    case cprrLondon: return QStringLiteral("London");
    case cprrNonLondon: return QStringLiteral("Non-London");
    default: return QString();
    }
}

// An empty value prints XXX, so the gap stands out on the form.
QString TClaim1::RoutineFEEx() const { return FRoutineFE.isEmpty() ? QStringLiteral("XXX") : FRoutineFE; }

double TClaim1::RoutineDateEx() const
{
    // A blank date is replaced by the current time at each call and is not stored, so the same
    // claim can print a different date on another day.
    return FRoutineDate->IsBlankDate() ? Karvell->Now() : FRoutineDate->EarliestDate();
}

// Names the bill's counsel for whom FGF is set, in the order of the bill's counsel list, provided
// they are active in at least one part that counts for this form. Outside a bill the text is
// empty.
QString TClaim1::FGFCounselNamesStr() const
{
    auto* Bill = dynamic_cast<TBill*>(const_cast<TClaim1*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return QString();
    QStringList Names;
    for (int I = 0; I < Bill->Counsel()->Count(); ++I) {
        auto* Counsel = dynamic_cast<TCounsel*>(Bill->Counsel()->GetItem(I));
        if (!Counsel || !Counsel->FGF())
            continue;
        for (TPart* Part : kr::PartsOf(*Bill->Parts())) {
            const bool TakesPart =
                FFormType == cftCCMS || Part->Options()->ExportSettings()->CLAIM1Export() != etNotExported;
            if (TakesPart && Part->CounselActive(Counsel->Description(), true, true, true)) {
                Names << Counsel->Description();
                // Leaving the part loop at the first match names counsel once, even if they are
                // active in several parts.
                break;
            }
        }
    }
    return Names.join(QStringLiteral(", "));
}

// This and Claim1Additions hand out the same object under two types. The claim keeps ownership, so
// callers must not delete it, and both return null while there are no schedules.
TBillFeedSchedules* TClaim1::Claim1FeedSchedules() const { return FSchedules.get(); }
TClaim1FeedSchedules* TClaim1::Claim1Additions() const { return FSchedules.get(); }

void kr::WriteClaimHeaderFooter(TExportingTemplate* T, TExportingDocument* Doc)
{
    // Without a current RTF writer or a template there is nothing to write to or evaluate, and the
    // call does nothing.
    TkrRTFEngine* W = kr::ExportRTFWriter();
    if (!W || !T)
        return;
    // The options are used without a null test, so a template passed in here must have them.
    const TCLAIM1ExportOptions* Phrases = T->ExportOptions()->CLAIM1EP();
    TkrObjTokenData Data(Doc);
    // Data is built even for a null Doc but is passed on only when there is a document. Without
    // one the phrase is evaluated with no object data.
    W->SetHeaderText(TRTFText::Fragment(EvaluatePhrase(T, Phrases->Header(), Doc ? &Data : nullptr)));
    W->SetFooterText(TRTFText::Fragment(EvaluatePhrase(T, Phrases->Footer(), Doc ? &Data : nullptr)));
}
