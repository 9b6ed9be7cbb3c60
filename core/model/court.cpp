/*
 * Turns a court's stored kind, division, sub-division and place name into the texts printed on
 * documents, and recognises catalogue texts to set those values. The tables are indexed by the
 * ordinals of the enumerations in court.h, so a row's position carries its meaning. The text
 * getters read a table through CourtTableText, FullName and Heading compose longer texts from the
 * same rows, and the division setters search the rows in the other direction. Loading, copying and
 * merging write the fields directly, past the setters.
 */
#include "core/model/court.h"

#include "core/framework/krstream.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"

#include <array>

namespace {

const QString CourtLineBreak = QStringLiteral("\r\n");
const QString CourtHeadingSeparator = QStringLiteral("\r\n\r\n");

// The catalogue of court kinds, by ordinal value.
struct CourtTypeTexts
{
    const char16_t* TypeStr;
    const char16_t* ShortTitle;
    const char16_t* CCMS;
};
// Row n belongs to the TCourtType of ordinal n, from ctUndefined at 0 to ctUpperTribunal at 14.
// Stored files hold these ordinals, so a new kind goes at the end and the array size grows with
// it. Two kinds may share a CCMS name: Family Proceedings Court and Magistrates' Court both give
// "Magistrates court".
constexpr std::array<CourtTypeTexts, 15> CourtTypeTable{{
    {u"", u"", u""},
    {u"High Court", u"High Court", u"High court"},
    {u"County Court", u"County Court", u"County court"},
    {u"Family Proceedings Court", u"FPC", u"Magistrates court"},
    {u"Court of Appeal", u"Court Of Appeal", u"Court of appeal"},
    {u"House of Lords", u"House of Lords", u"Supreme court"},
    {u"Crown Court", u"Crown Court", u"Crown court"},
    {u"Magistrates' Court", u"Magistrates' Court", u"Magistrates court"},
    {u"Employment Appeal Tribunal", u"EAT", u"Employment appeal tribunals"},
    {u"Non Contentious", u"", u""},
    {u"Court of Protection", u"Court of Protection", u"Court of protection"},
    {u"Supreme Court", u"Supreme Court", u"Supreme court"},
    {u"Principal Registry of the Family Division", u"Principal Registry", u""},
    {u"Family Court", u"Family Court", u""},
    {u"Upper Tribunal", u"Upper Tribunal", u""},
}};

// Divisions: the text, a further text the setter accepts, and the long name
// (High Court) or bracketed chamber (Upper Tribunal).
struct DivisionTexts
{
    const char16_t* Text;
    const char16_t* Accepted;
    const char16_t* LongName;
};
// Row n belongs to the TCTDivision of ordinal n. Rows 10 to 12 are the Family Court levels, which
// have no long name; FullName and Heading do not print them. The Business and Property row has
// none either, since both methods word that division themselves.
constexpr std::array<DivisionTexts, 14> DivisionTable{{
    {u"King's Bench", u"", u"King's Bench Division"},
    {u"Chancery", u"", u"Chancery Division"},
    {u"Principal Registry", u"Principal Registry of the Family Division",
     u"Principal Registry of the Family Division"},
    {u"Family", u"", u"Family Division"},
    {u"None", u"", u""},
    {u"Business and Property Court", u"", u""},
    {u"Administrative Appeals Chamber", u"(Administrative Appeals Chamber)",
     u"(Administrative Appeals Chamber)"},
    {u"Immigration and Asylum Chamber", u"(Immigration and Asylum Chamber)",
     u"(Immigration and Asylum Chamber)"},
    {u"Lands Chamber", u"(Lands Chamber)", u"(Lands Chamber)"},
    {u"Tax and Chancery Chamber", u"(Tax and Chancery Chamber)", u"(Tax and Chancery Chamber)"},
    {u"High Court", u"", u""},
    {u"County Court", u"", u""},
    {u"FPC/Magistrates Court", u"", u""},
    {u"Deprivation Of Liberty Court", u"", u"National Deprivation Of Liberty Court"},
}};

// Sub-divisions: the text; the title in the full name and heading of the
// King's Bench, Chancery, Principal Registry and Family divisions; and, for
// the Business and Property Courts lists, their title in the full name and
// their heading line exactly as printed (marks keep their case).
struct SubDivisionTexts
{
    const char16_t* Text;
    // Title and BPCTitle are separate columns because the division decides which is printed:
    // Commercial Court has both, Business List only the second, so under Chancery it prints no
    // title.
    const char16_t* Title;
    const char16_t* BPCTitle;
    const char16_t* BPCHeading;
};
// Rows 12, 16, 22 and 25 are blank placeholders that keep the later rows on their ordinals:
// without row 12, Business List would slide from 13 to 12. Row 10 has the text "Technology Court"
// but prints "Technology and Construction Court", which is the Text of row 28, so
// SetSubDivisionStr finds row 28 for that longer wording.
constexpr std::array<SubDivisionTexts, 31> SubDivisionTable{{
    {u"None", u"", u"", u""},
    {u"Divisional Court", u"Divisional Court", u"", u""},
    {u"Administrative Court", u"Administrative Court", u"", u""},
    {u"Admiralty Court", u"Admiralty Court", u"Admiralty Court (KBD)", u"ADMIRALTY COURT (KBD)"},
    {u"District Registry", u"District Registry", u"", u""},
    {u"Commercial Court", u"Commercial Court", u"Commercial Court (KBD)", u"COMMERCIAL COURT (KBD)"},
    {u"Crown Office List", u"Crown Office List", u"", u""},
    {u"London Mercantile", u"London Mercantile", u"", u""},
    {u"Companies Court", u"Companies Court", u"Companies Court (ChD)", u"COMPANIES COURT (ChD)"},
    {u"Patents Court", u"Patents Court", u"Patents Court (ChD)", u"PATENTS COURT (ChD)"},
    {u"Technology Court", u"Technology and Construction Court", u"", u""},
    {u"Principal Registry", u"Principal Registry", u"", u""},
    {u"", u"", u"", u""},
    {u"Business List", u"", u"Business List (ChD)", u"BUSINESS LIST (ChD)"},
    {u"Financial Services List", u"", u"Financial Services and Regulatory List (ChD)",
     u"FINANCIAL SERVICES AND REGULATORY LIST (ChD)"},
    {u"Pensions List", u"", u"Pensions List (ChD)", u"PENSIONS LIST (ChD)"},
    {u"", u"", u"", u""},
    {u"London Circuit Commercial Court", u"", u"London Circuit Commercial Court (KBD)",
     u"LONDON CIRCUIT COMMERCIAL COURT (KBD)"},
    {u"Circuit Commercial Court", u"", u"Circuit Commercial Court (KBD)", u"CIRCUIT COMMERCIAL COURT (KBD)"},
    {u"Competition List", u"", u"Competition List (ChD)", u"COMPETITION LIST (ChD)"},
    {u"Financial List", u"", u"Financial List (ChD/KBD)", u"FINANCIAL LIST (ChD/KBD)"},
    {u"Insolvency List", u"", u"Insolvency List (ChD)", u"INSOLVENCY LIST (ChD)"},
    {u"", u"", u"", u""},
    {u"Intellectual Property List", u"", u"Intellectual Property List (ChD)",
     u"INTELLECTUAL PROPERTY LIST (ChD)"},
    {u"IPEC", u"", u"Intellectual Property and Enterprise Court (ChD)",
     u"INTELLECTUAL PROPERTY AND ENTERPRISE COURT (ChD)"},
    {u"", u"", u"", u""},
    {u"Property, Trusts & Probate List", u"", u"Property, Trusts and Probate List (ChD)",
     u"PROPERTY, TRUSTS AND PROBATE LIST (ChD)"},
    {u"Revenue List", u"", u"Revenue List (ChD)", u"REVENUE LIST (ChD)"},
    {u"Technology and Construction Court", u"", u"Technology and Construction Court (KBD)",
     u"TECHNOLOGY AND CONSTRUCTION COURT (KBD)"},
    {u"Appeals", u"", u"Appeals (ChD)", u"APPEALS (ChD)"},
    {u"Media & Communications List", u"Media & Communications List", u"", u""},
}};

// Texts of a table entry; empty outside the table.
template <class Table, class Member>
QString CourtTableText(const Table& T, int Index, Member Field)
{
    // Ordinals read from a stream are cast to the enumerations without a range check, so a value
    // such as 200 can arrive here; it gives an empty text instead of a read past the table.
    if (Index < 0 || Index >= static_cast<int>(T.size()))
        return QString();
    return QString::fromUtf16(T[static_cast<size_t>(Index)].*Field);
}

QString SubTitle(TSubDivision Sub) { return CourtTableText(SubDivisionTable, Sub, &SubDivisionTexts::Title); }
QString BPCTitle(TSubDivision Sub) { return CourtTableText(SubDivisionTable, Sub, &SubDivisionTexts::BPCTitle); }
QString BPCHeading(TSubDivision Sub)
{
    return CourtTableText(SubDivisionTable, Sub, &SubDivisionTexts::BPCHeading);
}
QString DivisionLongName(TCTDivision Division)
{
    return CourtTableText(DivisionTable, Division, &DivisionTexts::LongName);
}

bool IsUpperTribunalChamber(TCTDivision Division)
{
    // Relies on the four chambers having adjoining ordinals, 6 to 9; a chamber numbered elsewhere
    // would need its own test.
    return Division >= ctdUTAdministrative && Division <= ctdUTTax;
}

// "Text" + " " + Name, or Text alone without a name; and the reverse order.
QString WithName(const QString& Text, const QString& Joint, const QString& Name)
{
    return Name.isEmpty() ? Text : Text + Joint + Name;
}
QString NameFirst(const QString& Name, const QString& Text)
{
    return Name.isEmpty() ? Text : Name + QLatin1Char(' ') + Text;
}

} // namespace

const TkrClassInfo& TCourt::StaticClass()
{
    return kr::ClassInfoFor<TCourt, TKRPersistent>("TCourt");
}
const TkrClassInfo& TCourt::ClassType() const { return StaticClass(); }

TCourt::TCourt(TGridObject* aParent) : TKRPersistent(aParent) {}

// Fields

void TCourt::SetCourtType(TCourtType Value) { SetField(FCourtType, Value); }
void TCourt::SetDivision(TCTDivision Value) { SetField(FDivision, Value); }
void TCourt::SetSubdivision(TSubDivision Value) { SetField(FSubdivision, Value); }
void TCourt::SetCourtName(const QString& Value) { SetField(FCourtName, Value); }
void TCourt::SetMatterOf(const QString& Value) { SetField(FMatterOf, Value); }

void TCourt::SetCaseNo(const QString& Value)
{
    // Only a label that opens the text is dropped: a reference that merely
    // mentions "case no." further on keeps all its characters.
    static const QString Label = QStringLiteral("CASE NO.");
    // The blanks go first, or a label behind them would not be at the start. "  Case No. AB 12"
    // becomes "Case No. AB 12", loses the 8 characters of the label and then the blank after it,
    // leaving "AB 12".
    QString Number = TrimLeadingSpaces(Value);
    if (Number.startsWith(Label, Qt::CaseInsensitive))
        Number = TrimLeadingSpaces(Number.mid(Label.size()));
    SetField(FCaseNo, Number);
}

// Catalogue texts

QString TCourt::CourtTypeStr() const { return CourtTypeText(FCourtType); }

QString TCourt::CourtTypeText(TCourtType Type) { return CourtTableText(CourtTypeTable, Type, &CourtTypeTexts::TypeStr); }

void TCourt::SetCourtTypeStr(const QString& Value)
{
    struct Name
    {
        const char16_t* Text;
        TCourtType Type;
    };
    // Spellings beyond the catalogue are accepted here, such as "High Court Of Justice" and
    // "Principal Registry", so this list is kept apart from CourtTypeTable. A new court kind needs
    // an entry here as well, or its own text would not be recognised.
    static constexpr Name Names[] = {
        {u"High Court", ctHighCourt},
        {u"High Court Of Justice", ctHighCourt},
        {u"County Court", ctCountyCourt},
        {u"Family Proceedings Court", ctFamilyProceedingsCourt},
        {u"Family Court", ctFamilyCourt},
        {u"Principal Registry of the Family Division", ctPrincipalRegistry},
        {u"Principal Registry", ctPrincipalRegistry},
        {u"Court of Appeal", ctCourtOfAppeal},
        {u"House of Lords", ctHouseOfLords},
        {u"Crown Court", ctCrownCourt},
        {u"Magistrates' Court", ctMagistratesCourt},
        {u"Court of Protection", ctCourtOfProtection},
        {u"Employment Appeal Tribunal", ctEAT},
        {u"Non Contentious", ctNonContentious},
        {u"Supreme Court", ctSupremeCourt},
    };
    TCourtType Type = ctUndefined;
    for (const Name& N : Names)
        if (Value.compare(QString::fromUtf16(N.Text), Qt::CaseInsensitive) == 0) {
            Type = N.Type;
            break;
        }
    // The Upper Tribunal alone is recognised only as written.
    if (Type == ctUndefined && Value == QStringLiteral("Upper Tribunal"))
        Type = ctUpperTribunal;
    SetCourtType(Type);
}

QString TCourt::DivisionStr() const { return CourtTableText(DivisionTable, FDivision, &DivisionTexts::Text); }

void TCourt::SetDivisionStr(const QString& Value)
{
    // An unknown or empty text ends as King's Bench and not as ctdNone, which needs the text
    // "None".
    TCTDivision Division = ctdQueensBench;
    for (size_t i = 0; i < DivisionTable.size(); ++i) {
        const QString Accepted = QString::fromUtf16(DivisionTable[i].Accepted);
        // The comparison is exact, letter case included. Both "Lands Chamber" and "(Lands
        // Chamber)" give row 8, ctdUTLands. The empty test keeps a row without a second spelling
        // from matching an empty Value.
        if (Value == QString::fromUtf16(DivisionTable[i].Text) || (!Accepted.isEmpty() && Value == Accepted)) {
            Division = static_cast<TCTDivision>(i);
            break;
        }
    }
    SetDivision(Division);
}

QString TCourt::SubDivisionStr() const
{
    return CourtTableText(SubDivisionTable, FSubdivision, &SubDivisionTexts::Text);
}

void TCourt::SetSubDivisionStr(const QString& Value)
{
    TSubDivision Sub = sdNone;
    // The retired rows have an empty Text, so an empty Value would otherwise match row 12 and
    // store a retired ordinal.
    if (!Value.isEmpty())
        for (size_t i = 0; i < SubDivisionTable.size(); ++i)
            if (Value == QString::fromUtf16(SubDivisionTable[i].Text)) {
                Sub = static_cast<TSubDivision>(i);
                break;
            }
    SetSubdivision(Sub);
}

QString TCourt::CourtTypeFullStr() const
{
    const QString Type = CourtTypeStr();
    if (Type.isEmpty())
        return QString();
    return QStringLiteral("IN THE ") + (FCourtType == ctHighCourt ? QStringLiteral("High Court Of Justice") : Type);
}

QString TCourt::ShortTitle() const
{
    return CourtTableText(CourtTypeTable, FCourtType, &CourtTypeTexts::ShortTitle);
}

QString TCourt::CCMSCourtStr() const { return CourtTableText(CourtTypeTable, FCourtType, &CourtTypeTexts::CCMS); }

bool TCourt::HasDivision() const
{
    return FCourtType == ctHighCourt || FCourtType == ctFamilyCourt || FCourtType == ctUpperTribunal;
}

bool TCourt::HasSubDivision() const { return FCourtType == ctHighCourt; }

// Composes the name on one line, in the catalogue's letter case. A High Court in King's Bench
// named Leeds with sdDistrictRegistry gives "High Court, King's Bench Division, Leeds District
// Registry"; without the name it gives "High Court, King's Bench Division, District Registry".
QString TCourt::FullName() const
{
    const QString& N = FCourtName;
    switch (FCourtType) {
    case ctUndefined:
        return N;
    case ctHighCourt: {
        QString Name = QStringLiteral("High Court");
        switch (FDivision) {
        case ctdQueensBench:
        case ctdChancery:
        case ctdPrincipalRegistry:
        case ctdFamily:
            Name += QStringLiteral(", ") + DivisionLongName(FDivision);
            break;
        case ctdBusinessProperty: {
            Name += QStringLiteral(", Business and Property Court");
            if (!N.isEmpty())
                Name += QStringLiteral(" in ") + N;
            const QString List = BPCTitle(FSubdivision);
            if (!List.isEmpty())
                Name += QStringLiteral(", ") + List;
            // Returns at once, because place and list are already in the name, as in "High Court,
            // Business and Property Court in Leeds, Business List (ChD)"; going on would add the
            // place again.
            return Name;
        }
        case ctdDeprivationOfLiberty:
            return Name + QStringLiteral(", ") + DivisionLongName(FDivision);
        default:
            break;
        }
        // Name and title share one comma: it is written before the name, or before the title when
        // there is no name, and the title itself brings only a blank.
        if (!N.isEmpty())
            Name += QStringLiteral(", ") + N;
        else if (FSubdivision != sdNone)
            Name += QLatin1Char(',');
        const QString Title = SubTitle(FSubdivision);
        if (!Title.isEmpty())
            Name += QLatin1Char(' ') + Title;
        return Name;
    }
    case ctCountyCourt:
        return QStringLiteral("County Court at ") + N;
    case ctFamilyProceedingsCourt:
        return NameFirst(N, QStringLiteral("Family Proceedings Court"));
    case ctCourtOfAppeal:
    case ctHouseOfLords:
    case ctCourtOfProtection:
    case ctSupremeCourt:
    case ctPrincipalRegistry:
        return WithName(CourtTypeStr(), QStringLiteral(" "), N);
    case ctCrownCourt:
        return QStringLiteral("Crown Court at ") + N;
    case ctMagistratesCourt:
        return NameFirst(N, QStringLiteral("Magistrates' Court"));
    case ctEAT:
        return NameFirst(N, QStringLiteral("Employment Appeal Tribunal"));
    case ctNonContentious:
        return QStringLiteral("Non Contentious");
    case ctFamilyCourt:
        return QStringLiteral("Family Court at ") + N;
    case ctUpperTribunal:
        return IsUpperTribunalChamber(FDivision)
                   ? QStringLiteral("Upper Tribunal, ") + DivisionLongName(FDivision)
                   : QStringLiteral("Upper Tribunal");
    }
    // Reached only for a value outside the enumeration, such as a stored byte of 20.
    return QString();
}

// Builds both forms in one pass over the court's parts. In the text form the parts gather in
// Pending and make one entry at the end; in the lines form the High Court and Upper Tribunal emit
// Pending early and add further entries, while the other kinds still end with the single Pending
// line. The list is empty for a court that has no heading.
QStringList TCourt::Heading(bool Lines) const
{
    QStringList Result;
    const QString& N = FCourtName;
    QString Pending = QStringLiteral("IN THE ");
    bool UpperCaseAtEnd = true;

    // One part of the heading: a line of its own in the lines form; in the
    // text form appended to the pending text, after a blank line if asked.
    auto AddPart = [&](const QString& Part, bool Separated, bool AsWritten = false) {
        if (Lines)
            Result << (AsWritten ? Part : Part.toUpper());
        else
            Pending += (Separated ? CourtHeadingSeparator : QString()) + Part;
    };
    // The pending text becomes the first line of the lines form at once.
    auto EmitPending = [&] {
        if (Lines) {
            Result << Pending.toUpper();
            Pending.clear();
        }
    };

    switch (FCourtType) {
    case ctUndefined:
        Pending = N;
        break;
    case ctHighCourt: {
        Pending += QStringLiteral("High Court Of Justice");
        EmitPending();
        switch (FDivision) {
        case ctdQueensBench:
        case ctdChancery:
        case ctdPrincipalRegistry:
        case ctdFamily:
            AddPart(DivisionLongName(FDivision), true);
            break;
        case ctdBusinessProperty: {
            AddPart(N.isEmpty() ? QStringLiteral("Business and Property Courts of England and Wales")
                                : QStringLiteral("Business and Property Courts in ") + N,
                    true);
            const QString List = BPCHeading(FSubdivision);
            if (!List.isEmpty()) {
                // The text gathered so far is upper-cased now, because the list keeps marks such
                // as "(ChD)" as written and the closing upper-casing is switched off. The text
                // form for Leeds and the Business List ends "BUSINESS AND PROPERTY COURTS IN
                // LEEDS", a blank line, "BUSINESS LIST (ChD)". In the lines form Pending is empty
                // by now and this does nothing.
                Pending = Pending.toUpper();
                AddPart(List, true, true);
                UpperCaseAtEnd = false;
            }
            break;
        }
        case ctdDeprivationOfLiberty:
            AddPart(DivisionLongName(FDivision), true);
            break;
        default:
            break;
        }
        // Leaves the outer switch: the Business and Property part has used the place and list
        // already, and the Deprivation of Liberty heading shows neither.
        if (FDivision == ctdBusinessProperty || FDivision == ctdDeprivationOfLiberty)
            break;
        if (!N.isEmpty()) {
            // The text form ends the place with a blank so that the title continues its line,
            // "LEEDS DISTRICT REGISTRY"; the lines form makes two entries, "LEEDS" and "DISTRICT
            // REGISTRY".
            if (Lines)
                Result << N.toUpper();
            else
                Pending += CourtHeadingSeparator + N + QLatin1Char(' ');
        } else if (FSubdivision != sdNone && !Lines) {
            // With no place to bring the separator, it is added here, since the title below is
            // appended without one.
            Pending += CourtHeadingSeparator;
        }
        const QString Title = SubTitle(FSubdivision);
        if (!Title.isEmpty())
            AddPart(Title, false);
        break;
    }
    case ctCountyCourt:
        Pending += WithName(QStringLiteral("County Court"), QStringLiteral(" at "), N);
        break;
    case ctCrownCourt:
        Pending += WithName(QStringLiteral("Crown Court"), QStringLiteral(" at "), N);
        break;
    case ctFamilyProceedingsCourt:
    case ctMagistratesCourt:
    case ctEAT:
        Pending += NameFirst(N, CourtTypeStr());
        break;
    case ctCourtOfAppeal:
    case ctHouseOfLords:
    case ctCourtOfProtection:
    case ctSupremeCourt:
    case ctPrincipalRegistry:
        Pending += WithName(CourtTypeStr(), QStringLiteral(" "), N);
        break;
    case ctFamilyCourt:
        Pending += QStringLiteral("Family Court");
        if (!N.isEmpty())
            Pending += QStringLiteral(" at ") + N + QLatin1Char(' ');
        break;
    case ctUpperTribunal:
        // Assigned, not appended, so this heading has no "IN THE ".
        Pending = QStringLiteral("Upper Tribunal");
        EmitPending();
        if (IsUpperTribunalChamber(FDivision))
            AddPart(DivisionLongName(FDivision), true);
        break;
    case ctNonContentious:
    default:
        Pending.clear();
        break;
    }
    // Skips the kinds that have emitted Pending in the lines form, and an undefined court without
    // a name, which would otherwise add an empty entry.
    if (!Pending.isEmpty())
        Result << (UpperCaseAtEnd ? Pending.toUpper() : Pending);
    return Result;
}

QString TCourt::FullTitle() const
{
    const QStringList Text = Heading(false);
    // The list may be empty, and first() must not be called then. A Non Contentious court
    // therefore gives the line break alone.
    return (Text.isEmpty() ? QString() : Text.first()) + CourtLineBreak;
}

void TCourt::FullTitleLines(QStringList& Lines) const { Lines << Heading(true); }

// Overrides

void TCourt::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    const auto* Other = dynamic_cast<const TCourt*>(Source);
    if (!Other)
        return;
    FMatterOf = Other->FMatterOf;
    FCaseNo = Other->FCaseNo;
    FCourtName = Other->FCourtName;
    FCourtType = Other->FCourtType;
    FDivision = Other->FDivision;
    FSubdivision = Other->FSubdivision;
}

void TCourt::Merge(TGridItem* Ob)
{
    TGridItem::Merge(Ob);
    auto* Other = dynamic_cast<TCourt*>(Ob);
    if (!Other)
        return;
    // This court's own choices win; the other's only fill gaps. For the division the gap is
    // ctdNone, so King's Bench, the value of a new court, counts as a choice and stays.
    if (FCourtType == ctUndefined)
        FCourtType = Other->FCourtType;
    if (FDivision == ctdNone)
        FDivision = Other->FDivision;
    if (FSubdivision == sdNone)
        FSubdivision = Other->FSubdivision;
    AppendPhrase(FMatterOf, Other->FMatterOf, psOwn, QStringLiteral("\r\n\r\n AND IN THE MATTER OF "));
    AppendPhrase(FCaseNo, Other->FCaseNo, psLineBreak);
    AppendPhrase(FCourtName, Other->FCourtName, psLineBreak);
}

void TCourt::ScanStr()
{
    TKRPersistent::ScanStr();
    // The case details window shows the court's texts; a spelling check
    // leaves the court's name and the case number alone.
    if (!UI->SpellCheckScan()) {
        UI->ScanStrNonGridItem(FCourtName, wtCaseDetails, 2, this);
        UI->ScanStrNonGridItem(FCaseNo, wtCaseDetails, 1, this);
    }
    UI->ScanStrNonGridItem(FMatterOf, wtCaseDetails, 3, this);
}

void TCourt::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    TKRPersistent::FindReplace(Find, Replace, Options);
    // The three fields are joined with a null character between them so that the later comparison
    // tells them apart: "AB" and "C" must not equal "A" and "BC".
    const QString Before = FCourtName + QChar(0) + FCaseNo + QChar(0) + FMatterOf;
    ReplaceWithOptions(FCourtName, Find, Replace, Options);
    ReplaceWithOptions(FCaseNo, Find, Replace, Options);
    ReplaceWithOptions(FMatterOf, Find, Replace, Options);
    if (Before != FCourtName + QChar(0) + FCaseNo + QChar(0) + FMatterOf)
        DataChanged();
}

void TCourt::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    // ToXML sets the direction, so one list of fields serves writing and reading. The names are
    // part of the file format; renaming one would lose that field in files already written.
    TransferString(ToXML, Node, "MatterOf", FMatterOf);
    TransferString(ToXML, Node, "CaseNo", FCaseNo);
    TransferString(ToXML, Node, "CourtName", FCourtName);
    TransferByte(ToXML, Node, "CourtType", FCourtType);
    TransferByte(ToXML, Node, "Division", FDivision);
    TransferByte(ToXML, Node, "SubDivision", FSubdivision);
}

void TCourt::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    // The order is that of the stream: three texts, then three numbers. Reading them in another
    // order would shift everything that follows.
    FMatterOf = StreamReadString(FS, true);
    FCaseNo = StreamReadString(FS, true);
    FCourtName = StreamReadString(FS, true);
    // Each enumeration was stored as four bytes; its low byte is the value.
    FCourtType = static_cast<TCourtType>(StreamReadInteger(FS) & 0xFF);
    // A low byte above the last ordinal is kept as read; the catalogue lookups then give an empty
    // text.
    FDivision = static_cast<TCTDivision>(StreamReadInteger(FS) & 0xFF);
    FSubdivision = static_cast<TSubDivision>(StreamReadInteger(FS) & 0xFF);
}
