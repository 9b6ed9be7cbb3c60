#include "reference/windows/presetsfeegrids.h"

#include "core/calc/feetables.h"
#include "core/framework/moneyhelpers.h"
#include "reference/presets/presets.h"

namespace kr {

namespace {

// A flat table's amount by its property name.
template <class Table, class Which>
TFeeCell FlatCell(Table& T, const QString& Name, int Count, const char* (*NameOf)(Which))
{
    for (int i = 0; i < Count; ++i)
        if (Name == QLatin1String(NameOf(Which(i)))) {
            const Which W = Which(i);
            return {Name, [&T, W] { return T.Fee(W); }, [&T, W](Currency V) { T.SetFee(W, V); }};
        }
    return {Name, nullptr, nullptr};
}

TFeeCell EventCell(const QString& Name, Currency& Field)
{
    return {Name, [&Field] { return Field; }, [&Field](Currency V) { Field = V; }};
}

TCLAIM1AFees* Claim1ATable(TkrPresets& P, int Section)
{
    switch (Section) {
    case 16: return &P.Care2007Fees();
    case 17: return &P.Care2010Fees();
    case 18: return &P.Care2011Fees();
    case 19: return &P.Care2014Fees();
    default: return nullptr;
    }
}

TPFLRSFees* PFLRSTable(TkrPresets& P, int Section, bool Second)
{
    switch (Section) {
    case 20: return Second ? &P.PFLRSChildren2011Fees() : &P.PFLRSChildren2010Fees();
    case 21: return Second ? &P.PFLRSFinancial2011Fees() : &P.PFLRSFinancial2010Fees();
    case 22: return Second ? &P.PFLRSDomesticAbuse2011Fees() : &P.PFLRSDomesticAbuse2010Fees();
    default: return nullptr;
    }
}

TFASFees* FASTable(TkrPresets& P, int Section, bool Second)
{
    switch (Section) {
    case 23: return Second ? &P.FASCare2011Fees() : &P.FASCare2010Fees();
    case 24: return Second ? &P.FASPublicLaw2011Fees() : &P.FASPublicLaw2010Fees();
    case 25: return Second ? &P.FASChildren2011Fees() : &P.FASChildren2010Fees();
    case 26: return Second ? &P.FASFinance2011Fees() : &P.FASFinance2010Fees();
    case 27: return Second ? &P.FASDomesticAbuse2011Fees() : &P.FASDomesticAbuse2010Fees();
    default: return nullptr;
    }
}

TFeeGridLayout Claim1ALayout(TCLAIM1AFees& T)
{
    TFeeGridLayout L;
    L.Header = {"Party", "Court", "Clients", "Midlands", "North", "South", "Wales"};
    L.FixedCols = 3;
    L.DigitsOnly = true;
    struct Row
    {
        const char* Party;
        const char* Court;
        const char* Clients;
        const char* Prefix;
    };
    static constexpr Row Rows[] = {
        {"Child", "Other", "1", "CO1"},  {"Child", "Other", "2+", "CO2"},  {"Child", "High", "1", "CH1"},
        {"Child", "High", "2+", "CH2"},  {"Joined", "Other", "", "JO"},    {"Joined", "High", "", "JH"},
        {"Parent", "Other", "1", "PO1"}, {"Parent", "Other", "2+", "PO2"}, {"Parent", "High", "1", "PH1"},
        {"Parent", "High", "2+", "PH2"},
    };
    for (const Row& R : Rows) {
        L.RowLabels << QStringList{R.Party, R.Court, R.Clients};
        QList<TFeeCell> Cells;
        for (const char* Region : {"M", "N", "S", "W"})
            Cells << FlatCell(T, QLatin1String(R.Prefix) + QLatin1String(Region), Claim1AFeeCount, &Claim1AFeeName);
        L.Cells << Cells;
    }
    return L;
}

TFeeGridLayout PFLRSLayout(TPFLRSFees& T, int Section)
{
    TFeeGridLayout L;
    L.Header = {"Court", "Area"};
    L.FixedCols = 2;
    QStringList Suffixes;
    if (Section == 20) {
        L.Header << "Level 3" << "Level 4";
        Suffixes = {"3", "4"};
    } else if (Section == 21) {
        L.Header << "Level 3" << "Level 4" << "Sett. Fee";
        Suffixes = {"3", "4", "S"};
    } else {
        L.Header << "Level 4";
        Suffixes = {"4"};
    }
    const QList<std::pair<QStringList, QString>> Rows = {
        {{"Other", "National"}, "ON"}, {{"High", "National"}, "HN"}, {{"Other", "London"}, "OL"}, {{"High", "London"}, "HL"}};
    for (const auto& [Labels, Prefix] : Rows) {
        L.RowLabels << Labels;
        QList<TFeeCell> Cells;
        for (const QString& S : Suffixes)
            Cells << FlatCell(T, Prefix + S, PFLRSFeeCount, &PFLRSFeeName);
        L.Cells << Cells;
    }
    return L;
}

TFeeGridLayout FASFixedLayout(TFASFees& T, int Section)
{
    TFeeGridLayout L;
    L.Header = {""};
    L.FixedCols = 1;
    QList<std::pair<QString, QString>> Columns;
    QList<std::pair<QString, QString>> Rows = {{"FPC", "FPC"}, {"County", "CC"}, {"High", "HC"}};
    if (Section == 23 || Section == 24)
        Columns = {{"Hg. Unit 1", "Hearing1"}, {"Hg. Unit 2", "Hearing2"}, {"Final Hg.", "HearingFinal"},
                   {"Adv. Mtg.", "AdvocatesMeeting"}};
    else if (Section == 25 || Section == 27)
        Columns = {{"Hg. Unit 1", "Hearing1"}, {"Hg. Unit 2", "Hearing2"}, {"Final Hg.", "HearingFinal"}};
    else {
        Columns = {{"Hg. Unit 1", "Hearing1"}, {"Hg. Unit 2", "Hearing2"}, {"FDR Unit 1", "FDR1"},
                   {"FDR Unit 2", "FDR2"},     {"Final Hg.", "HearingFinal"}, {"Early Res", "Settlement"}};
        Rows = {{"County", "CC"}, {"High", "HC"}};
    }
    for (const auto& C : Columns)
        L.Header << C.first;
    for (const auto& [Label, Suffix] : Rows) {
        L.RowLabels << QStringList{Label};
        QList<TFeeCell> Cells;
        for (const auto& C : Columns)
            Cells << FlatCell(T, C.second + Suffix, FASFeeCount, &FASFeeName);
        L.Cells << Cells;
    }
    return L;
}

TFeeGridLayout FASBoltOnLayout(TFASFees& T, int Section)
{
    TFeeGridLayout L;
    L.Header = {"Bolt-ons"};
    L.FixedCols = 1;
    QList<std::pair<QString, QString>> Columns = {
        {"Bundle 1", "Bundle1"}, {"Bundle 2", "Bundle2"}, {"Bundle 3", "Bundle3"}, {"Travel", "Travel"}};
    if (Section == 27)
        Columns = {{"Travel", "Travel"}};
    for (const auto& C : Columns)
        L.Header << C.first;
    for (const auto& [Label, Suffix] : QList<std::pair<QString, QString>>{{"Interim Hg.", "Interim"}, {"Final Hg.", "Final"}}) {
        L.RowLabels << QStringList{Label};
        QList<TFeeCell> Cells;
        for (const auto& C : Columns)
            Cells << FlatCell(T, C.second + Suffix, FASFeeCount, &FASFeeName);
        L.Cells << Cells;
    }
    return L;
}

// The fields of one advocate's fees by column heading.
struct TEventColumn
{
    const char* Heading;
    const char* Field;
    Currency TEventTypeFee::*Member;
};

const QList<TEventColumn> SolicitorColumns = {{"Event", "Event", &TEventTypeFee::Event},
                                              {"Overrun", "OverRun", &TEventTypeFee::OverRun},
                                              {"Underrun", "UnderRun", &TEventTypeFee::UnderRun},
                                              {"No Att", "NoAttendance", &TEventTypeFee::NoAttendance}};
const QList<TEventColumn> CounselColumns = {{"Event", "Event", &TEventTypeFee::Event},
                                            {"Overrun", "OverRun", &TEventTypeFee::OverRun},
                                            {"Underrun", "UnderRun", &TEventTypeFee::UnderRun}};
const QList<TEventColumn> AdvocateColumns = {
    {"Event", "Event", &TEventTypeFee::Event},
    {"EV w/csl", "EventWithCounsel", &TEventTypeFee::EventWithCounsel},
    {"Overrun", "OverRun", &TEventTypeFee::OverRun},
    {"OR w/csl", "OverRunWithCounsel", &TEventTypeFee::OverRunWithCounsel},
    {"Underrun", "UnderRun", &TEventTypeFee::UnderRun},
    {"UR w/csl", "UnderRunWithCounsel", &TEventTypeFee::UnderRunWithCounsel},
    {"No Att", "NoAttendance", &TEventTypeFee::NoAttendance}};

enum class TAdvocate { Solicitor, Junior, Leader };

struct TEventRow
{
    QStringList Labels;
    const char* Name;
    TEventAdvocateFee& Entry;
};

TFeeGridLayout EventRowsLayout(const QStringList& FixedHeader, std::initializer_list<TEventRow> Rows, TAdvocate Who,
                               const QList<TEventColumn>& Columns)
{
    TFeeGridLayout L;
    L.Header = FixedHeader;
    L.FixedCols = FixedHeader.size();
    for (const TEventColumn& C : Columns)
        L.Header << C.Heading;
    const char* WhoName = Who == TAdvocate::Solicitor ? "Solicitor"
                          : Who == TAdvocate::Junior  ? "JuniorCounsel"
                                                      : "LeadingCounsel";
    for (const TEventRow& R : Rows) {
        TEventTypeFee& Fees = Who == TAdvocate::Solicitor ? R.Entry.Solicitor()
                              : Who == TAdvocate::Junior  ? R.Entry.JuniorCounsel()
                                                          : R.Entry.LeadingCounsel();
        L.RowLabels << R.Labels;
        QList<TFeeCell> Cells;
        for (const TEventColumn& C : Columns)
            Cells << EventCell(QStringLiteral("%1.%2.%3").arg(QLatin1String(R.Name), QLatin1String(WhoName),
                                                             QLatin1String(C.Field)),
                               Fees.*C.Member);
        L.Cells << Cells;
    }
    return L;
}

TFeeGridLayout EventsLayout(TkrPresets& P, int Section, bool Second)
{
    if (Second && Section != 31)
        return TFeeGridLayout();
    const bool CounselPage = Section % 2 == 1;
    const TAdvocate Who = !CounselPage ? TAdvocate::Solicitor : Second ? TAdvocate::Leader : TAdvocate::Junior;
    if (Section == 28 || Section == 29) {
        TSingleCounselEventFees& T = P.SingleCounselEventFees();
        return EventRowsLayout({"Contract", "Hg Length", "Final Ct"},
                               {{{"Pre 2/12", "<=10 dys", "County"}, "CSO", T.CSO()},
                                {{"Pre 2/12", "<=10 dys", "High"}, "HSO", T.HSO()},
                                {{"Pre 2/12", ">10 dys", "County"}, "CLO", T.CLO()},
                                {{"Pre 2/12", ">10 dys", "High"}, "HLO", T.HLO()},
                                {{"1/2/12", "<=10 dys", "County"}, "CSN", T.CSN()},
                                {{"1/2/12", "<=10 dys", "High"}, "HSN", T.HSN()},
                                {{"1/2/12", ">10 dys", "County"}, "CLN", T.CLN()},
                                {{"1/2/12", ">10 dys", "High"}, "HLN", T.HLN()}},
                               Who, CounselPage ? CounselColumns : SolicitorColumns);
    }
    if (Section == 30 || Section == 31) {
        TMultiCounselEventFees& T = P.MultiCounselEventFees();
        return EventRowsLayout({"Contract", "Type"},
                               {{{"Pre 2/12", "KC+JC"}, "LJO", T.LJO()},
                                {{"Pre 2/12", "2x JC"}, "J2O", T.J2O()},
                                {{"Pre 2/12", "KC+Sol"}, "LSO", T.LSO()},
                                {{"Pre 2/12", "SC+JC"}, "JJO", T.JJO()},
                                {{"1/2/12", "KC+JC"}, "LJN", T.LJN()},
                                {{"1/2/12", "2x JC"}, "J2N", T.J2N()},
                                {{"1/2/12", "KC+Sol"}, "LSN", T.LSN()},
                                {{"1/2/12", "SC+JC"}, "JJN", T.JJN()}},
                               Who, CounselPage ? CounselColumns : SolicitorColumns);
    }
    TSingleCounselEventFees& T = Section <= 33 ? P.SolicitorAdvocateEventFees() : P.SolicitorAdvocateFASEventFees();
    return EventRowsLayout({"Hg Length", "Final Ct"},
                           {{{"<=10 dys", "County"}, "CSN", T.CSN()},
                            {{"<=10 dys", "High"}, "HSN", T.HSN()},
                            {{">10 dys", "County"}, "CLN", T.CLN()},
                            {{">10 dys", "High"}, "HLN", T.HLN()}},
                           Who, CounselPage ? CounselColumns : AdvocateColumns);
}

} // namespace

const TFeeCell* TFeeGridLayout::CellAt(int Row, int Col) const
{
    const int r = Row - 1;
    const int c = Col - FixedCols;
    if (r < 0 || r >= Cells.size() || c < 0 || c >= Cells[r].size())
        return nullptr;
    return &Cells[r][c];
}

TFeeGridLayout FeeGridLayout(TkrPresets& Presets, int Section, int Grid)
{
    const bool Second = Grid == 2 || Grid == 3;
    const bool BoltOn = Grid == 1 || Grid == 3;
    if (Section >= 16 && Section <= 19)
        return Grid == 0 ? Claim1ALayout(*Claim1ATable(Presets, Section)) : TFeeGridLayout();
    if (Section >= 20 && Section <= 22)
        return (Grid == 0 || Grid == 2) ? PFLRSLayout(*PFLRSTable(Presets, Section, Second), Section) : TFeeGridLayout();
    if (Section >= 23 && Section <= 27) {
        if (Grid > 3)
            return {};
        TFASFees& T = *FASTable(Presets, Section, Second);
        return BoltOn ? FASBoltOnLayout(T, Section) : FASFixedLayout(T, Section);
    }
    if (Section >= 28 && Section <= 35 && (Grid == 4 || Grid == 5))
        return EventsLayout(Presets, Section, Grid == 5);
    return {};
}

QString FeeSectionCaption(int Section)
{
    static const char* const Captions[] = {"Care (2007)",
                                           "Care (2011 - SI 1027)",
                                           "Care (2011 - SI 2066)",
                                           "Care (2014 - SI 586)",
                                           "PFLRS Children",
                                           "PFLRS Finance",
                                           "PFLRS Domestic Abuse",
                                           "FAS Care",
                                           "FAS Other Public Law",
                                           "FAS Children",
                                           "FAS Finance",
                                           "FAS Domestic Abuse",
                                           "Single Counsel Events - Solicitor",
                                           "Single Counsel Events - Counsel",
                                           "Two Counsel Events - Solicitor",
                                           "Two Counsel Events - Counsel",
                                           "Solicitor Advocate Events (Standard) - Solicitor",
                                           "Solicitor Advocate Events (Standard) - Counsel",
                                           "Solicitor Advocate Events (Alternate) - Solicitor",
                                           "Solicitor Advocate Events (Alternate) - Counsel"};
    return Section >= 16 && Section <= 35 ? QString::fromLatin1(Captions[Section - 16]) : QString();
}

QString FeeSectionHeading(int Section, bool Second)
{
    if (Section >= 16 && Section <= 19)
        return Second ? QString() : FeeSectionCaption(Section) + QStringLiteral(" Fixed Fees");
    if (Section >= 20 && Section <= 27)
        return FeeSectionCaption(Section) + (Second ? QStringLiteral(" (2011 - SI 2066) Fixed Fees")
                                                    : QStringLiteral(" (2011 - SI 1027) Fixed Fees"));
    if (Section >= 28 && Section <= 35) {
        const QString Caption = FeeSectionCaption(Section);
        return Caption.left(Caption.lastIndexOf(QStringLiteral(" - ")));
    }
    return {};
}

QString EventsGridLabel(int Section, bool Second)
{
    if (Section == 31)
        return Second ? QStringLiteral("Leading/Senior Counsel") : QStringLiteral("Junior Counsel");
    if (Second || Section < 28 || Section > 35)
        return {};
    return Section % 2 == 0 ? QStringLiteral("Solicitor") : QStringLiteral("Counsel");
}

bool ReadFeeText(const QString& Text, bool DigitsOnly, Currency& Amount)
{
    Currency Read;
    if (!TryStrToMoney(Text, Read))
        return false;
    if (!DigitsOnly) {
        Amount = Read;
        return true;
    }
    QString Digits;
    for (const QChar C : Text)
        if (C.isDigit() || C == u'.')
            Digits += C;
    Currency Reduced;
    Amount = TryStrToMoney(Digits, Reduced) ? Reduced : Currency();
    return true;
}

} // namespace kr
