/*
 * Adds fixed-fee behaviour to six column layouts by wrapping the layout's own export steps.
 * ExportItem and WorkDoneLine set the style flags and, for a split line, the total type of the
 * bill line; the layout then writes its rows, and Styled and GetScheduleReference read the flags
 * back while it does so. Flags and total type are therefore state shared across calls: they must
 * be set before the layout is called and put back afterwards, which small local structs do in
 * their destructors. The two summaries stand apart from this and put their italics and bold in
 * directly.
 */
#include "export/columnbills/fffcolumnbill.h"

#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/columnbills/fourcoltable.h"
#include "export/columnbills/fourcoltrad.h"
#include "export/columnbills/sixcoltable.h"
#include "export/columnbills/sixcoltrad.h"
#include "export/columnbills/threecoltable.h"
#include "export/columnbills/threecoltrad.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportoptions.h"
#include "writers/rtfengine.h"

#include <type_traits>

namespace {

// Settled at compile time from the layout's base classes. A layout that matches neither this test
// nor the next is treated as having three columns.
template <class Layout>
constexpr bool FFFSixColumns = std::is_base_of_v<T6column, Layout>;
template <class Layout>
constexpr bool FFFFourColumns = std::is_base_of_v<T4Column, Layout>;

// The text is read as Latin-1, so it should stay plain ASCII; the amount formats with a pound sign
// go through fromUtf8 instead.
TRTFText FFFFragment(const char* Rtf) { return TRTFText::Fragment(QString::fromLatin1(Rtf)); }
// The braces form an RTF group, which ends the italics with the text: "12.50" becomes "{\i 12.50}"
// and what follows is unaffected.
TRTFText FFFItalic(const TRTFText& Text) { return FFFFragment("{\\i ") + Text + FFFFragment("}"); }
TRTFText FFFBold(const TRTFText& Text) { return FFFFragment("{\\b ") + Text + FFFFragment("}"); }

// Null when Obj is null, has no such owner, or the owner found is not a bill; FFFSplitsSubtotals
// reads null as no split.
TExportingBill* FFFOwningBill(TGridObject* Obj)
{
    return Obj ? dynamic_cast<TExportingBill*>(Obj->FindOwner(u"TExportingBill")) : nullptr;
}

// All three bill settings must hold. Separate subtotals without an enhancement on core costs would
// leave nothing to split off.
bool FFFSplitsSubtotals(const TExportingBill* Bill)
{
    return Bill && Bill->FFF() && Bill->FFFSeparateSubtotals() && Bill->FFFEnhOnCoreCosts();
}

} // namespace

template <class Layout, bool Table>
TFFFColumnBill<Layout, Table>::TFFFColumnBill(const QString& TemplateName, const QString& Group,
                                              const QString& Location, bool CLS, bool IP, bool SplitCLSIP, bool COP,
                                              bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : Layout(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    this->SetIsFFF(true);
}

// For a document that is not a bill, or a bill without schedules, only the base's work is done.
template <class Layout, bool Table>
void TFFFColumnBill<Layout, Table>::SetTemplateVariables(TExportingDocument* Doc)
{
    Layout::SetTemplateVariables(Doc);
    // Each part's legal-aid profit VAT is then the sum of the core,
    // advocacy and enhancement VATs its lines were rounded to.
    if (auto* Bill = dynamic_cast<TExportingBill*>(Doc))
        if (TExportingBillSchedules* Sch = Bill->Schedules())
            Sch->SetVatFromCoreEnh(true);
}

// The base decorates first, so the italics enclose whatever it added to the text.
template <class Layout, bool Table>
void TFFFColumnBill<Layout, Table>::DecorateItemText(TRTFText& Text, TkrObj* Item)
{
    Layout::DecorateItemText(Text, Item);
    if (auto* Line = dynamic_cast<TExportingSchItem*>(Item); Line && Line->IsAdvocacy())
        Text = FFFItalic(Text);
}

// Six columns: legal aid alone. Otherwise a bill that does not separate the fundings splits a
// total of any claim type, and one that does splits only ctCLS. So ctAll is split in an
// unseparated three-column bill but not in a six-column one.
template <class Layout, bool Table>
bool TFFFColumnBill<Layout, Table>::SplitsFunding(TClaimType ClaimType) const
{
    if constexpr (FFFSixColumns<Layout>)
        return ClaimType == ctCLS;
    else
        return !this->SplitCLSIP() || ClaimType == ctCLS;
}

template <class Layout, bool Table>
void TFFFColumnBill<Layout, Table>::ExportItem(TExportingSchItem* Obj, TExportingBillPart* Part, TkrDataType DT,
                                               bool Single, bool Underline, TBillItemType ItemType, bool Schedules,
                                               bool UnderlineLast, bool InSchedule, bool IsFirst, bool IsLast,
                                               TDummyExport DummyExport, TClaimType ClaimType, bool WithNotes)
{
    // The style lives for this item only, also when writing it fails.
    struct TClearStyle
    {
        TFFFColumnBill& T;
        ~TClearStyle() { T.FIsAdv = T.fIsEnh = false; }
    } Clear{*this};
    if (Obj) {
        auto* Line = dynamic_cast<TExportingBillSchItem*>(Obj);
        // Advocacy is tested first, so an advocacy line that also has an enhancement type sets
        // FIsAdv alone and is written in italics. The flags must be set before Write, because the
        // rows look them up as they are written.
        if (Obj->IsAdvocacy())
            FIsAdv = true;
        else if (Line && Line->EnhType() != estNone)
            fIsEnh = true;
    }
    // The qualified call goes to the layout, not back to this override. The arguments are captured
    // by reference, so both halves of a split total are written with the same ones.
    auto Write = [&] {
        Layout::ExportItem(Obj, Part, DT, Single, Underline, ItemType, Schedules, UnderlineLast, InSchedule, IsFirst,
                           IsLast, DummyExport, ClaimType, WithNotes);
    };
    // Null also when Obj is null, which sends such a call down the unsplit path below.
    auto* Container = dynamic_cast<TExportingBillContainerItem*>(Obj);
    // An advocacy total is never split.
    if (ItemType != bitTotal || !Container || !SplitsFunding(ClaimType) ||
        !FFFSplitsSubtotals(FFFOwningBill(Container)) || FIsAdv) {
        Write();
        return;
    }
    const bool KeptEnh = fIsEnh;
    // Declared after Clear and so destroyed before it: the line returns to bttWhole and fIsEnh to
    // its kept value, then Clear sets both flags to false. Without this the line would go on
    // giving its enhancement figures to whoever reads it next.
    struct TRestore
    {
        TFFFColumnBill& T;
        TExportingBillContainerItem* Line;
        bool Enh;
        ~TRestore()
        {
            Line->SetTotalType(bttWhole);
            T.fIsEnh = Enh;
        }
    } Restore{*this, Container, KeptEnh};
    // The core figures in plain type with the schedule reference, then the
    // enhancement in bold without it.
    fIsEnh = false;
    // The type is set on the line itself before the layout reads its amounts. A total of 1000 made
    // up of core 800 and enhancement 200 gives a plain line of 800, then a bold one of 200.
    Container->SetTotalType(bttCore);
    Write();
    fIsEnh = true;
    Container->SetTotalType(bttEnh);
    Write();
}

template <class Layout, bool Table>
TRTFText TFFFColumnBill<Layout, Table>::GetScheduleReference()
{
    // fIsEnh thus governs the reference as well as the bold type. It is also set for a single
    // enhancement line, which loses its reference in the same way.
    return fIsEnh ? TRTFText() : Layout::GetScheduleReference();
}

template <class Layout, bool Table>
bool TFFFColumnBill<Layout, Table>::SplitsWorkDoneByFunding() const
{
    // As the base decides for a work-done entry written by funding: the
    // section last written tells whether the fundings share one total.
    const TExportingBillSectionProperties* Section = TExportingBill::CurrentBillSection();
    // With no current section the answer is false, and ExportSubItems then writes the fundings
    // together. The answer can change as sections are written, so it should not be kept from one
    // call to the next.
    return this->IsCLSIPBill() && Section && Section->CLSIPSection() != cisSingleTotal;
}

// Leaves the flag and total type as set; the caller's TRestore puts them back once the entry is
// done.
template <class Layout, bool Table>
void TFFFColumnBill<Layout, Table>::WorkDoneLine(TExportingBillPart* Part, TExportingBillContainerItem* Entry,
                                                 TDummyExport DummyExport, TBillTotalType Kind, bool Enhancement,
                                                 bool WithTotalLabel, bool ByFunding, TClaimType ClaimType)
{
    fIsEnh = Enhancement;
    Entry->SetTotalType(Kind);
    this->ExportWorkDoneItem(Part, Entry, DummyExport, WithTotalLabel, ByFunding, ClaimType);
}

template <class Layout, bool Table>
void TFFFColumnBill<Layout, Table>::ExportSubItems(TExportingBillPart* Part, TDummyExport DummyExport)
{
    if (!Part)
        return;
    // An inter-partes part has no legal-aid core and enhancement to separate, so it is written by
    // the layout like the parts of a bill that does not split.
    if (Part->ClaimType() == ctIP || !FFFSplitsSubtotals(FFFOwningBill(Part))) {
        Layout::ExportSubItems(Part, DummyExport);
        return;
    }
    TExportingList* List = Part->WorkDoneList();
    // A part without a list writes nothing.
    for (int i = 0; List && i < List->Count(); ++i) {
        auto* Entry = dynamic_cast<TExportingBillContainerItem*>(List->GetItem(i));
        // Entries of another type, and those whose amount is not above a default Currency, get no
        // line.
        if (!Entry || Entry->Amount() <= Currency())
            continue;
        // Made anew for each entry, so one entry's total type and style are undone before the next
        // is looked at, also when writing fails.
        struct TRestore
        {
            TFFFColumnBill& T;
            TExportingBillContainerItem* Line;
            ~TRestore()
            {
                Line->SetTotalType(bttWhole);
                T.fIsEnh = false;
            }
        } Restore{*this, Entry};
        // An entry with inter-partes 100, core 800 and enhancement 200 gives three lines in that
        // order; a part that is zero gives none. The enhancement line leaves out the total label.
        // ByFunding is false because the split is already made here and the funding is named by
        // the last argument.
        if constexpr (FFFSixColumns<Layout>) {
            if (!Entry->AmountIP().IsZero())
                WorkDoneLine(Part, Entry, DummyExport, bttIP, false, true, false, ctIP);
            if (!Entry->CoreAmount().IsZero())
                WorkDoneLine(Part, Entry, DummyExport, bttCore, false, true, false, ctCLS);
            if (!Entry->EnhAmount().IsZero())
                WorkDoneLine(Part, Entry, DummyExport, bttEnh, true, false, false, ctCLS);
        } else if (SplitsWorkDoneByFunding()) {
            // Written by funding, the core and enhancement passes would each
            // repeat the inter-partes line, with the core or enhancement
            // figures in its columns: it stands once, with its own.
            if (!Entry->AmountIP().IsZero())
                WorkDoneLine(Part, Entry, DummyExport, bttIP, false, true, false, ctIP);
            if (!Entry->CoreAmount().IsZero())
                WorkDoneLine(Part, Entry, DummyExport, bttCore, false, true, false, ctCLS);
            if (!Entry->EnhAmount().IsZero())
                WorkDoneLine(Part, Entry, DummyExport, bttEnh, true, false, false, ctCLS);
        } else {
            // The fundings share one total here, so there is no inter-partes line of its own:
            // ctAll is passed and ByFunding is left true.
            if (!Entry->CoreAmount().IsZero())
                WorkDoneLine(Part, Entry, DummyExport, bttCore, false, true, true, ctAll);
            if (!Entry->EnhAmount().IsZero())
                WorkDoneLine(Part, Entry, DummyExport, bttEnh, true, false, true, ctAll);
        }
    }
}

// Summaries

template <class Layout, bool Table>
void TFFFColumnBill<Layout, Table>::SummaryRow(const TRTFText& Desc, const TRTFText& Amount, bool Ruled)
{
    const QString Normal = QStringLiteral("Normal");
    // The choice must be made with if constexpr: each layout has just one of these ExportRow
    // forms, and the other two calls would not compile for it.
    if constexpr (FFFSixColumns<Layout>)
        this->ExportRow(QString(), Desc, Amount, typename Layout::TMoney{}, Normal, true, true, false, Ruled, false,
                        false, nullptr);
    else if constexpr (FFFFourColumns<Layout>)
        this->ExportRow(QString(), Desc, Amount, TRTFText(), TRTFText(), Normal, true, true, false, Ruled, false,
                        false, nullptr);
    else
        this->ExportRow(QString(), Desc, Amount, TRTFText(), TRTFText(), TRTFText(), Normal, true, true, false, Ruled,
                        false, false, nullptr);
}

template <class Layout, bool Table>
void TFFFColumnBill<Layout, Table>::ExportBillSummary(TExportingBill* Bill, bool MarkBlanks)
{
    // Without a bill or its schedules there are no figures, and nothing is written, not even the
    // heading.
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    if (!Sch)
        return;
    const TBillExportOptions* P = this->ExportOptions()->BillEP();
    auto D = [&](const TExportPhrase* Phrase) { return this->EvaluateBillPhrase(Phrase, Bill); };
    // Fields are found by name at run time, so a misspelt name is not caught by the compiler.
    auto Figure = [&](const char* Field, const char* Format = "[txx.oo]") {
        return this->AmountOf(QString::fromLatin1(Field), QString::fromUtf8(Format), Sch);
    };
    // A row with its blank line after it.
    auto Row = [&](const TRTFText& Desc, const TRTFText& Amount) {
        SummaryRow(Desc, Amount);
        this->ExportBlankLine(false);
    };

    // The summary of the parts before, on a page of its own if need be.
    this->ExportBlankLineBetweenBlocks();
    TRTFText Heading = D(P->BillSummaryHeading());
    if (MarkBlanks)
        Heading += FFFFragment(" (totals to date)");
    if (Sch->LimitedParts())
        Heading += FFFFragment("\\line One or more of the parts in this bill has been limited \\line and as a result it is "
                        "not possible to show separate totals\\line for core, advocacy and enhancement.");
    this->ExportTextLine(Heading, false, false, nullptr);
    this->ExportBlankLine(false);

    // The heading has just said that separate totals cannot be shown, so profit appears as one
    // figure with its VAT.
    if (Sch->LimitedParts()) {
        Row(D(P->BillSummaryProfit()), Figure("ActualProfit"));
        Row(D(P->BillSummaryProfitVat()), Figure("ActualProfitVat"));
    } else {
        TRTFText Prefix;
        if constexpr (FFFSixColumns<Layout>)
            Prefix = FFFFragment("CLS ");
        else if (this->SplitCLSIP())
            Prefix = FFFFragment("CLS ");
        // Six columns list the inter-partes rows even when they are zero; the other layouts drop
        // both rows when the inter-partes profit is zero.
        bool InterPartes = true;
        if constexpr (!FFFSixColumns<Layout>)
            InterPartes = !Sch->TotalProfitIP().IsZero();
        if (InterPartes) {
            Row(FFFFragment("Inter Partes ") + D(P->BillSummaryProfit()), Figure("ActualProfitIP"));
            Row(D(P->BillSummaryProfitVat()), Figure("ActualProfitIPVat"));
        }
        // The style is put in by hand because the flags are false here and Styled would leave the
        // row plain.
        Row(FFFItalic(Prefix + D(P->BillSummaryAdv())), FFFItalic(Figure("TotalAdvocacy")));
        Row(FFFItalic(D(P->BillSummaryAdvVat())), FFFItalic(Figure("AdvocacyVat")));
        Row(Prefix + D(P->BillSummaryCore()), Figure("TotalCore"));
        Row(D(P->BillSummaryCoreVat()), Figure("CoreVat"));
        // The same setting is one of those needed to split totals, but here it is enough by
        // itself, whether or not subtotals are separate.
        if (Bill->FFFEnhOnCoreCosts()) {
            Row(FFFBold(D(P->BillSummaryEnh())), FFFBold(Figure("TotalEnh")));
            Row(FFFBold(D(P->BillSummaryEnhVat())), FFFBold(Figure("EnhVat")));
        }
    }

    // MarkBlanks selects the second name, so a summary of totals to date shows
    // TotalCounselNoMarker in place of TotalCounsel.
    auto Disb = [&](const char* Field, const char* Marked) { return Figure(MarkBlanks ? Marked : Field); };
    Row(D(P->BillSummaryCounsel()), Disb("TotalCounsel", "TotalCounselNoMarker"));
    Row(D(P->BillSummaryCounselVat()), Disb("TotalCounselVat", "TotalCounselVatNoMarker"));
    Row(D(P->BillSummaryExpertFees()), Disb("TotalExpert", "TotalExpertNoMarker"));
    Row(D(P->BillSummaryExpertFeesVat()), Disb("TotalExpertVat", "TotalExpertVatNoMarker"));
    Row(D(P->BillSummaryDisbs()), Disb("TotalOtherDisbs", "TotalOtherDisbsNoMarker"));
    // Written without Row, so no blank line comes between the last entry and the ruled grand
    // total.
    SummaryRow(D(P->BillSummaryDisbsVat()), Disb("TotalOtherDisbsVat", "TotalOtherDisbsVatNoMarker"));
    SummaryRow(TRTFText(), Figure(MarkBlanks ? "GrandTotalNomarker" : "GrandTotal", "[£txx.oo]"), true);

    if (Bill->FFFShowFixedFeeCare2007() && !Sch->FixedFee().IsZero() && Sch->CanShowFixedFee())
        this->ExportSimpleLine(D(P->BillSummaryFixedFee()), Figure("FixedFee", "[£txx.oo]"), false, true, true, false,
                               false, false, true, nullptr);
    // FAS gets its own line here when the columns do not already show it and it is not zero.
    if (!Bill->FFFShowFASInColumns() && !Sch->FAS().IsZero()) {
        this->ExportSimpleLine(FFFFragment("FAS"), Figure("FAS", "[£txx.oo]"), false, true, true, false, false, false, true,
                               nullptr);
        this->ExportBlankLine(false);
    }
    if (Bill->ShowLodgmentFee()) {
        // Read from the bill itself, not from its schedules, so Figure cannot be used. An empty
        // result leaves the line out.
        const TRTFText Fee =
            this->AmountOf(QStringLiteral("NOCCourtFee"), QString::fromUtf8("[£txx.oo]"), Bill);
        if (!Fee.IsEmpty())
            this->ExportSimpleLine(D(P->BillSummaryAssessmentFee()), Fee, false, true, true, false, false, false,
                                   true, nullptr);
    }
}

template <class Layout, bool Table>
void TFFFColumnBill<Layout, Table>::ExportLegalAidSummary(TExportingBill* Bill)
{
    const TBillExportOptions* P = this->ExportOptions()->BillEP();
    auto D = [&](const TExportPhrase* Phrase) { return this->EvaluateBillPhrase(Phrase, Bill); };
    this->ExportBlankLineBetweenBlocks();
    this->ExportTextLine(D(P->LSCSummaryHeading()), false, false, nullptr);
    this->ExportBlankLine(false);
    // The amounts are left for the assessing authority to fill in.
    QList<TRTFText> Labels = {FFFItalic(D(P->LSCSummaryAdv())), FFFItalic(D(P->LSCSummaryAdvVat())),
                              D(P->LSCSummaryCore()), D(P->LSCSummaryCoreVat())};
    // The enhancement labels must be added at this point to stand between core costs and counsel,
    // since the list is printed in the order it is built.
    if (Bill && Bill->FFFEnhOnCoreCosts())
        Labels << FFFBold(D(P->LSCSummaryEnh())) << FFFBold(D(P->LSCSummaryEnhVat()));
    for (const TExportPhrase* Phrase :
         {P->LSCSummaryCounsel(), P->LSCSummaryCounselVat(), P->LSCSummaryExpertFees(), P->LSCSummaryExpertFeesVat(),
          P->LSCSummaryDisbs(), P->LSCSummaryDisbsVat(), P->LSCSummaryCosts(), P->LSCSummaryCostsVat()})
        Labels << D(Phrase);
    // Blank lines go between the labels but not after the last, so the ruled box follows directly:
    // 12 labels have 11 blank lines, 14 with the enhancement have 13.
    for (int i = 0; i < Labels.size(); ++i) {
        SummaryRow(Labels[i], TRTFText());
        if (i + 1 < Labels.size())
            this->ExportBlankLine(false);
    }
    // The ruled box for the total, with neither label nor amount.
    SummaryRow(TRTFText(), TRTFText(), true);
}

// Row styling

template <class Layout, bool Table>
TRTFText TFFFColumnBill<Layout, Table>::Styled(const TRTFText& Text, bool IsDescription) const
{
    if (!FIsAdv && !fIsEnh)
        return Text;
    // In a table an empty amount passes this test and becomes "{\b }" in an enhancement row; an
    // empty description stays empty in either kind of layout.
    if (Text.IsEmpty() && (!Table || IsDescription))
        return Text;
    // Advocacy wins if both flags are set.
    return FIsAdv ? FFFItalic(Text) : FFFBold(Text);
}

template <class Layout, bool Table>
TRTFText TFFFColumnBill<Layout, Table>::RowNumberText(const QString& Number)
{
    // Passed as not a description, so in a table an empty number is wrapped like an empty amount.
    return Styled(Layout::RowNumberText(Number), false);
}

// The member bodies are in this source file, so a new layout needs its own line here or its bill
// will not link.
template class TFFFColumnBill<T3ColTable, true>;
template class TFFFColumnBill<T3ColTrad, false>;
template class TFFFColumnBill<T4ColTable, true>;
template class TFFFColumnBill<T4ColTrad, false>;
template class TFFFColumnBill<T6ColTable, true>;
template class TFFFColumnBill<T6ColTrad, false>;
