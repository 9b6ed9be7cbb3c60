/*
 * Holds the fee tables, reads and writes them as XML elements, and picks the amounts the scheme
 * claim in TFAS asks for. The flat tables pair each amount with a name by position, one list of
 * names serving both directions; the counsel event fees nest instead, an entry holding advocates
 * and an advocate holding seven amounts. Loading changes a value only where its element is present
 * and readable, so a table keeps its earlier amounts for the rest. Lookups answer 0 for a
 * combination that has no amount.
 */
#include "core/calc/feetables.h"

#include "core/framework/transfer.h"

#include <QtCore/QLocale>

namespace {

// One table of names per kind, shared by saving and reading.
constexpr const char* Claim1AFeeNames[kr::Claim1AFeeCount] = {
    "CO1M", "CO1N", "CO1S", "CO1W", "CO2M", "CO2N", "CO2S", "CO2W",
    "CH1M", "CH1N", "CH1S", "CH1W", "CH2M", "CH2N", "CH2S", "CH2W",
    "JOM",  "JON",  "JOS",  "JOW",  "JHM",  "JHN",  "JHS",  "JHW",
    "PO1M", "PO1N", "PO1S", "PO1W", "PO2M", "PO2N", "PO2S", "PO2W",
    "PH1M", "PH1N", "PH1S", "PH1W", "PH2M", "PH2N", "PH2S", "PH2W",
};

// Position i names the amount of PFLRSFee value i, as in the other name tables. Fewer names than
// the count would leave null pointers at the end, and a name moved here puts saved amounts under
// other fees.
constexpr const char* PFLRSFeeNames[kr::PFLRSFeeCount] = {
    "ON3", "ON4", "ONS", "HN3", "HN4", "HNS", "OL3", "OL4", "OLS", "HL3", "HL4", "HLS",
};

// There are no FDR or settlement names for FPC; the lookups below give 0 there.
constexpr const char* FASFeeNames[kr::FASFeeCount] = {
    "Hearing1FPC",    "Hearing1CC",     "Hearing1HC",          "Hearing2FPC",        "Hearing2CC",
    "Hearing2HC",     "HearingFinalFPC", "HearingFinalCC",     "HearingFinalHC",     "AdvocatesMeetingFPC",
    "AdvocatesMeetingCC", "AdvocatesMeetingHC", "FDR1CC",      "FDR1HC",             "FDR2CC",
    "FDR2HC",         "SettlementCC",   "SettlementHC",        "Bundle1Interim",     "Bundle1Final",
    "Bundle2Interim", "Bundle2Final",   "Bundle3Interim",      "Bundle3Final",       "TravelInterim",
    "TravelFinal",
};

constexpr const char* FASBoltOnNames[kr::FASBoltOnCount] = {"BoltOnParent", "BoltOnClient", "BoltOnExpert"};

constexpr const char* FeeTableLastDateKey = "LastDate";

// An amount as a table writes it, made on the stack: tables hold hundreds.
class TFeeTableAmount
{
public:
    explicit TFeeTableAmount(Currency Value) : FLength(Value.WritePlainText(FText, 0)) {}
    // Points into this object, so it is good just as long as the object lives; the callers pass it
    // on within the expression that makes it.
    QStringView View() const { return QStringView(FText, FLength); }

private:
    char16_t FText[Currency::PlainTextCapacity];
    int FLength;
};

// The element's amount, when it is there and reads as one.
void FeeTableReadAmount(TXmlNode Child, Currency& Value)
{
    if (!Child)
        return;
    Currency Read;
    if (Currency::TryParsePlain(Child.Text(), Read))
        Value = Read;
}

void FeeTableReadInteger(TXmlNode Child, int32_t& Value)
{
    if (!Child)
        return;
    bool Ok = false;
    const int32_t Read = Child.Text().trimmed().toInt(&Ok);
    if (Ok)
        Value = Read;
}

void FeeTableReadNumber(TXmlNode Child, double& Value)
{
    if (!Child)
        return;
    bool Ok = false;
    const double Read = Child.Text().trimmed().toDouble(&Ok);
    if (Ok)
        Value = Read;
}

// The elements of Names under Node, found in one walk: a table has dozens.
template <class C>
QList<TXmlNode> FeeTableFind(TXmlNode Node, const C& Names, const char* Last = nullptr)
{
    // The views point at the names, which are string literals, and copy nothing. The callers take
    // result i as the element of name i, so the order built here, with Last at the end, is what
    // they count on.
    QList<QAnyStringView> Views;
    Views.reserve(qsizetype(Names.size()) + 1);
    for (const char* Name : Names)
        Views.append(QLatin1StringView(Name));
    if (Last)
        Views.append(QLatin1StringView(Last));
    return Node.FindEach(Views);
}

constexpr std::array<const char*, 7> EventTypeFeeNames = {
    "Event", "EventWithCounsel", "NoAttendance", "OverRun", "OverRunWithCounsel", "UnderRun", "UnderRunWithCounsel",
};

constexpr std::array<const char*, 3> EventAdvocateNames = {"Solicitor", "JuniorCounsel", "LeadingCounsel"};

} // namespace

const char* kr::Claim1AFeeName(Claim1AFee Which) { return Claim1AFeeNames[int(Which)]; }
const char* kr::PFLRSFeeName(PFLRSFee Which) { return PFLRSFeeNames[int(Which)]; }
const char* kr::FASFeeName(FASFee Which) { return FASFeeNames[int(Which)]; }
const char* kr::FASBoltOnName(FASBoltOn Which) { return FASBoltOnNames[int(Which)]; }

// The shared flat table

kr::FlatFeeTable::FlatFeeTable(std::span<const char* const> AmountNames,
                               std::span<const char* const> IntegerNames)
    : FAmountNames(AmountNames), FIntegerNames(IntegerNames), FAmounts(AmountNames.size()),
      FIntegers(IntegerNames.size(), 0)
{
}

void kr::FlatFeeTable::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    // Amounts first, then integers, then the date: for the scheme table results 0 to 25 are
    // amounts, 26 to 28 the three bolt-on percentages and 29 the date, which back() takes.
    QList<const char*> Names(FAmountNames.begin(), FAmountNames.end());
    for (const char* Name : FIntegerNames)
        Names.append(Name);
    const QList<TXmlNode> Found = FeeTableFind(Node, Names, FeeTableLastDateKey);
    for (size_t i = 0; i < FAmounts.size(); ++i)
        FeeTableReadAmount(Found[qsizetype(i)], FAmounts[i]);
    for (size_t i = 0; i < FIntegers.size(); ++i)
        FeeTableReadInteger(Found[qsizetype(FAmounts.size() + i)], FIntegers[i]);
    FeeTableReadNumber(Found.back(), FLastDate);
}

void kr::FlatFeeTable::SaveSettings(TXmlNode Node) const
{
    // Each name is written once, so into an element with no children yet
    // every one is appended without being looked for first.
    const bool Fresh = Node.FirstChild().IsNull();
    // Fresh has to be taken before the first write: after it the element has a child, and the
    // quick way would be lost for the rest.
    const auto Write = [&](const char* Name, QAnyStringView Text) {
        if (Fresh)
            Node.AppendChild(QLatin1StringView(Name), Text);
        else
            Node.SetChildText(QLatin1StringView(Name), Text);
    };
    for (size_t i = 0; i < FAmounts.size(); ++i)
        Write(FAmountNames[i], TFeeTableAmount(FAmounts[i]).View());
    for (size_t i = 0; i < FIntegers.size(); ++i)
        Write(FIntegerNames[i], QString::number(FIntegers[i]));
    // The shortest text that reads back as exactly the same number, so saving and loading again
    // does not shift the date.
    Write(FeeTableLastDateKey, QString::number(FLastDate, 'g', QLocale::FloatingPointShortest));
}

// The three kinds

TCLAIM1AFees::TCLAIM1AFees(TCLAIM1AFeesType aType) : FlatFeeTable(Claim1AFeeNames, {}), FType(aType) {}

void TCLAIM1AFees::ImportKR2Presets(const kr::TIniFile&) {}

TPFLRSFees::TPFLRSFees(TPFLRSFeesType aType) : FlatFeeTable(PFLRSFeeNames, {}), FType(aType) {}

// This kind alone passes integer names: the bolt-on percentages that UpdateFixedFee adds together.
// The other two pass none, so their tables hold just amounts and the date.
TFASFees::TFASFees(TFASFeesType aType) : FlatFeeTable(FASFeeNames, FASBoltOnNames), FType(aType) {}

Currency TFASFees::FixedFeeRate(TFASCourtLevel Level, TFASHearingType HearingType, int32_t Minutes) const
{
    using kr::FASFee;
    // The amounts of one row by court level: family proceedings court,
    // county court, High Court.
    auto ByLevel = [&](FASFee FPC, FASFee CC, FASFee HC) {
        switch (Level) {
        case fclFPC: return Fee(FPC);
        case fclCountyCourt: return Fee(CC);
        case fclHighCourt: return Fee(HC);
        }
        // Reached by a level outside the enum's three courts, which a byte read from a saved claim
        // can hold.
        return Currency();
    };
    // The hour itself still counts as short: 60 minutes at an interim hearing in the county court
    // give Hearing1CC, 61 give Hearing2CC. Final hearings and advocates' meetings do not look at
    // it.
    const bool Short = Minutes <= 60;
    switch (HearingType) {
    case fhtInterim:
        return Short ? ByLevel(FASFee::Hearing1FPC, FASFee::Hearing1CC, FASFee::Hearing1HC)
                     : ByLevel(FASFee::Hearing2FPC, FASFee::Hearing2CC, FASFee::Hearing2HC);
    case fhtFinal:
        return ByLevel(FASFee::HearingFinalFPC, FASFee::HearingFinalCC, FASFee::HearingFinalHC);
    case fhtAdvocates:
        return ByLevel(FASFee::AdvocatesMeetingFPC, FASFee::AdvocatesMeetingCC, FASFee::AdvocatesMeetingHC);
    case fhtFDR:
        if (Level == fclCountyCourt)
            return Fee(Short ? FASFee::FDR1CC : FASFee::FDR2CC);
        if (Level == fclHighCourt)
            return Fee(Short ? FASFee::FDR1HC : FASFee::FDR2HC);
        return Currency();
    }
    return Currency();
}

Currency TFASFees::BundleFee(TFASHearingType HearingType, TFASBoltOnBundleType BundleType) const
{
    using kr::FASFee;
    // An FDR hearing is paid as an interim one. An advocates' meeting is neither interim nor final
    // and gets 0 whatever the bundle.
    const bool Interim = HearingType == fhtInterim || HearingType == fhtFDR;
    if (!Interim && HearingType != fhtFinal)
        return Currency();
    switch (BundleType) {
    case fbbBundle1: return Fee(Interim ? FASFee::Bundle1Interim : FASFee::Bundle1Final);
    case fbbBundle2: return Fee(Interim ? FASFee::Bundle2Interim : FASFee::Bundle2Final);
    case fbbBundle3: return Fee(Interim ? FASFee::Bundle3Interim : FASFee::Bundle3Final);
    }
    return Currency();
}

Currency TFASFees::SettlementFee(TFASCourtLevel Level) const
{
    if (Level == fclCountyCourt)
        return Fee(kr::FASFee::SettlementCC);
    if (Level == fclHighCourt)
        return Fee(kr::FASFee::SettlementHC);
    return Currency();
}

Currency TFASFees::TravelFee(TFASHearingType HearingType, int32_t Days) const
{
    // fhtFDR is taken to be the last hearing type, so this turns away ordinals outside the enum; a
    // type added after it would get no travel fee until this is changed.
    if (HearingType > fhtFDR)
        return Currency();
    return TravelFinal() * int64_t(Days);
}

// Event fees

QString TEventTypeFee::EventStr() const { return Event.ToFixedText(2); }
QString TEventTypeFee::EventWithCounselStr() const { return EventWithCounsel.ToFixedText(2); }
QString TEventTypeFee::NoAttendanceStr() const { return NoAttendance.ToFixedText(2); }
QString TEventTypeFee::OverRunStr() const { return OverRun.ToFixedText(2); }
QString TEventTypeFee::OverRunWithCounselStr() const { return OverRunWithCounsel.ToFixedText(2); }
QString TEventTypeFee::UnderRunStr() const { return UnderRun.ToFixedText(2); }
QString TEventTypeFee::UnderRunWithCounselStr() const { return UnderRunWithCounsel.ToFixedText(2); }

void TEventTypeFee::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    // Same order as EventTypeFeeNames: the loop pairs them by index, so a field added or moved in
    // one has to follow in the other and in the list SaveSettings builds.
    Currency* Fields[] = {&Event, &EventWithCounsel, &NoAttendance, &OverRun, &OverRunWithCounsel, &UnderRun,
                          &UnderRunWithCounsel};
    const QList<TXmlNode> Found = FeeTableFind(Node, EventTypeFeeNames);
    for (size_t i = 0; i < EventTypeFeeNames.size(); ++i)
        FeeTableReadAmount(Found[qsizetype(i)], *Fields[i]);
}

void TEventTypeFee::SaveSettings(TXmlNode Node) const
{
    const Currency Fields[] = {Event, EventWithCounsel, NoAttendance, OverRun, OverRunWithCounsel, UnderRun,
                               UnderRunWithCounsel};
    for (size_t i = 0; i < EventTypeFeeNames.size(); ++i)
        Node.SetChildText(QLatin1StringView(EventTypeFeeNames[i]), TFeeTableAmount(Fields[i]).View());
}

void TEventAdvocateFee::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    TEventTypeFee* Fees[] = {&FSolicitor, &FJuniorCounsel, &FLeadingCounsel};
    // An advocate missing from the file gives a null node, on which TEventTypeFee::LoadSettings
    // returns at once, so that advocate's amounts stay as they are.
    for (size_t i = 0; i < EventAdvocateNames.size(); ++i)
        Fees[i]->LoadSettings(Node.FindChild(QLatin1StringView(EventAdvocateNames[i])));
}

void TEventAdvocateFee::SaveSettings(TXmlNode Node) const
{
    if (!Node)
        return;
    const TEventTypeFee* Fees[] = {&FSolicitor, &FJuniorCounsel, &FLeadingCounsel};
    for (size_t i = 0; i < EventAdvocateNames.size(); ++i) {
        const QLatin1StringView Name(EventAdvocateNames[i]);
        // Reuses the child already there, since an appended second one of the same name would
        // leave two sets of amounts in the file.
        TXmlNode Child = Node.FindChild(Name);
        Fees[i]->SaveSettings(Child ? Child : Node.AppendChild(Name));
    }
}

void kr::EventFeeTable::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    // Entry i belongs to FNames[i]; the names come from the derived class, so one loop serves both
    // tables below.
    for (int i = 0; i < EntryCount; ++i)
        FEntries[size_t(i)].LoadSettings(Node.FindChild(QLatin1StringView(FNames[size_t(i)])));
}

void kr::EventFeeTable::SaveSettings(TXmlNode Node) const
{
    if (!Node)
        return;
    for (int i = 0; i < EntryCount; ++i) {
        const QLatin1StringView Name(FNames[size_t(i)]);
        TXmlNode Child = Node.FindChild(Name);
        FEntries[size_t(i)].SaveSettings(Child ? Child : Node.AppendChild(Name));
    }
}

// Position decides the entry a name stands for, and each name is an element in saved files, so
// changing the order or a spelling separates saved amounts from their entries.
TSingleCounselEventFees::TSingleCounselEventFees()
    : EventFeeTable({"CSO", "CSN", "CLO", "CLN", "HSO", "HSN", "HLO", "HLN"})
{
}

TMultiCounselEventFees::TMultiCounselEventFees()
    : EventFeeTable({"LJO", "LJN", "J2O", "J2N", "LSO", "LSN", "JJO", "JJN"})
{
}
