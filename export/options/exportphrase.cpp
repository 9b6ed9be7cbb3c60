/*
 * Gives a phrase its texts, either its own or those of the application's phrase with the same id,
 * and gives options objects their shared storage and lookup of phrases. Each text getter goes
 * through Answering, which remembers its results in a per-thread table while a TExportPhrasesHeld
 * lives; changes that could alter an answer empty that table. TkrExportOptions keeps seven common
 * phrases at fixed offsets from a base id, and further phrases created from tables, then filled by
 * ApplyDefaults. Phrases and switches are stored as child elements of one XML node through the
 * small read and write helpers at the end.
 */
#include "export/options/exportphrase.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/settingsvalues.h"
#include "core/framework/stacktext.h"
#include "core/framework/texthelpers.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/phrasedescriptions.h"

#include <algorithm>
#include <iterator>

namespace {

// An element name of a phrase: "ItemID" and its number.
kr::TNumberedName PhraseElementName(int ID) { return kr::TNumberedName("ItemID", ID); }

// The answering copies worked out while the thread holds its phrases, by
// the phrase asked: a small open table, emptied when the hold begins and
// whenever a phrase could answer otherwise. Past its room a phrase is
// simply worked out each time.
struct TAnsweringPhrases
{
    // SlotOf takes the top 8 bits of a product, which gives 0 to 255. In a larger table the slots
    // beyond 255 would not be the start of a search.
    static constexpr size_t Slots = 256;
    // Half the slots stay empty, so a search for a phrase that is not in the table always reaches
    // an empty slot and ends. A full table would make it run forever.
    static constexpr size_t MaxKept = Slots / 2;
    // The number of holds alive on this thread; they may be nested.
    int Holds = 0;
    size_t Kept = 0;
    const TExportPhrase* Asked[Slots] = {};
    TExportPhrase::TAnswering Answering[Slots] = {};

    static size_t SlotOf(const TExportPhrase* Phrase)
    {
        // Neighbouring phrases differ mainly in the lower bits of their addresses. The
        // multiplication carries those differences into the top byte, which the shift then picks
        // out.
        return size_t((reinterpret_cast<quintptr>(Phrase) * 0x9E3779B97F4A7C15ull) >> 56) % Slots;
    }
    // Answering needs no clearing, because an entry is read only where Asked names the phrase. The
    // early return keeps the call cheap for the setters and destructors that make it while nothing
    // is kept.
    void Forget()
    {
        if (Kept == 0)
            return;
        std::fill(std::begin(Asked), std::end(Asked), nullptr);
        Kept = 0;
    }
};

// Each thread has its own table, so no lock is needed, and a forget reaches the calling thread's
// table only.
TAnsweringPhrases& HeldAnswering()
{
    thread_local TAnsweringPhrases Held;
    return Held;
}

} // namespace

TExportPhrasesHeld::TExportPhrasesHeld()
{
    TAnsweringPhrases& Held = HeldAnswering();
    if (Held.Holds++ == 0)
        Held.Forget();
}

TExportPhrasesHeld::~TExportPhrasesHeld()
{
    TAnsweringPhrases& Held = HeldAnswering();
    // Only the end of the outermost hold empties the table. With two nested holds, the inner one
    // brings the count to 1 and the answers stay for the outer one.
    if (--Held.Holds == 0)
        Held.Forget();
}

void TExportPhrasesHeld::Forget() { HeldAnswering().Forget(); }

// TExportPhrase

const TkrClassInfo& TExportPhrase::StaticClass()
{
    static const TkrClassInfo Info{"TExportPhrase", &TkrObj::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TExportPhrase::ClassType() const { return StaticClass(); }

// A phrase with id -1 starts as local: it answers with its own texts and does not ask the
// application for a phrase of that id.
TExportPhrase::TExportPhrase(int ID, TGridObject* aParent)
    : TkrObj(aParent), FDescription(TExportPhraseDescriptions::GetPhraseDescription(ID)), FUseLocal(ID == -1),
      FID(ID)
{
}

TExportPhrase::~TExportPhrase()
{
    // A phrase gone may have answered for others, and its place may be
    // taken by a new one.
    HeldAnswering().Forget();
}

void TExportPhrase::SetUseLocal(bool Value)
{
    FUseLocal = Value;
    HeldAnswering().Forget();
}

// Walks up the owners, beginning with the parent. A phrase made without a parent therefore gives
// false, even when an object in the application's container holds it; its texts then come through
// the lookup by id.
bool TExportPhrase::UnderApplication() const
{
    const TGridObject* Application = &ApplicationExportOptions();
    for (const TGridObject* Owner = Parent(); Owner; Owner = Owner->Parent())
        if (Owner == Application)
            return true;
    return false;
}

bool TExportPhrase::AnswersOwnTexts() const { return FUseLocal || UnderApplication(); }

// Null when nothing in the application's container answers this id; the text getters turn that
// into empty texts.
const TExportPhrase* TExportPhrase::ApplicationPhrase() const { return ApplicationExportOptions().PhraseByID(FID); }

// In the result, Own means that the phrase's own fields are returned just as they are. Otherwise
// Phrase is the application's phrase, or null. The flag matters because an empty phrase text is
// treated differently in the two cases.
TExportPhrase::TAnswering TExportPhrase::Answering() const
{
    // A local phrase answers itself without a walk.
    if (FUseLocal)
        return {true, this};
    // This is the costly part that a hold saves: a walk up the parents and then perhaps a lookup
    // by id.
    const auto WorkOut = [this]() -> TAnswering {
        if (UnderApplication())
            return {true, this};
        return {false, ApplicationPhrase()};
    };
    TAnsweringPhrases& Held = HeldAnswering();
    // Outside a hold nothing is stored, so the answer follows the parents and the installed
    // container at the time of the call.
    if (Held.Holds == 0)
        return WorkOut();
    size_t Slot = TAnsweringPhrases::SlotOf(this);
    // Tries the following slots in turn, from 255 on to 0. If the phrase is not there, Slot ends
    // on the empty place where its answer can be stored, so no second search is needed.
    while (Held.Asked[Slot]) {
        if (Held.Asked[Slot] == this)
            return Held.Answering[Slot];
        Slot = (Slot + 1) % TAnsweringPhrases::Slots;
    }
    const TAnswering Answer = WorkOut();
    if (Held.Kept < TAnsweringPhrases::MaxKept) {
        Held.Asked[Slot] = this;
        Held.Answering[Slot] = Answer;
        ++Held.Kept;
    }
    return Answer;
}

// An own phrase text is returned even when it is empty. Only the application's phrase falls back
// on its simple text: with simple text "Fee" and no phrase text there, a phrase that is not local
// gives "Fee", while a local one with an empty phrase text gives an empty string.
QString TExportPhrase::Phrase() const
{
    const TAnswering A = Answering();
    if (A.Own)
        return FPhrase;
    if (!A.Phrase)
        return QString();
    return A.Phrase->FPhrase.isEmpty() ? A.Phrase->FSimpleText : A.Phrase->FPhrase;
}

QString TExportPhrase::SimpleText() const
{
    const TAnswering A = Answering();
    if (A.Own)
        return FSimpleText;
    return A.Phrase ? A.Phrase->FSimpleText : QString();
}

// Gives the same pair as Phrase and SimpleText, but works out the answering phrase once for both.
TTokenPhrase::TTexts TExportPhrase::Texts() const
{
    const TAnswering A = Answering();
    if (A.Own)
        return {FPhrase, FSimpleText};
    if (!A.Phrase)
        return {};
    const TExportPhrase& P = *A.Phrase;
    return {P.FPhrase.isEmpty() ? P.FSimpleText : P.FPhrase, P.FSimpleText};
}

QString TExportPhrase::SimpleText2() const
{
    const TAnswering A = Answering();
    if (A.Own)
        return FSimpleText2;
    return A.Phrase ? A.Phrase->FSimpleText2 : QString();
}

void TExportPhrase::SetEditorFlags(bool FormatOnly, bool NoStyleFormatting)
{
    FFormatOnly = FormatOnly;
    FNoStyleFormatting = NoStyleFormatting;
}

// Looks at this phrase's own text, not at that of the phrase answering for it.
bool TExportPhrase::UsesSimpleText2() const { return FPhrase.contains(QStringLiteral("$SIMPLETEXT2$")); }

QString TExportPhrase::ElementName() const { return PhraseElementName(FID).View().toString(); }

// Empties the texts and the local flag; the description and the editor flags stay.
void TExportPhrase::Clear()
{
    FPhrase.clear();
    FSimpleText.clear();
    FSimpleText2.clear();
    FUseLocal = false;
    HeldAnswering().Forget();
}

void TExportPhrase::LoadSettings(TXmlNode Parent)
{
    if (!Parent)
        return;
    LoadElement(Parent.FindChild(PhraseElementName(FID).View()));
}

void TExportPhrase::LoadSettings(const TXmlChildIndex& Children)
{
    LoadElement(Children.Find(PhraseElementName(FID).View()));
}

// Each current text is passed as the fallback for its read. Without an element the texts stay as
// they are, but the comparison at the end still runs: phrase "A" with simple text "A" leaves the
// phrase text empty.
void TExportPhrase::LoadElement(TXmlNode Element)
{
    if (Element) {
        FPhrase = kr::ReadSettingWholeString(Element, "Phrase", FPhrase);
        FSimpleText = kr::ReadSettingWholeString(Element, "SimpleText", FSimpleText);
        FSimpleText2 = kr::ReadSettingWholeString(Element, "SimpleText2", FSimpleText2);
        kr::ReadOptionBool(Element, "UseLocal", FUseLocal);
        HeldAnswering().Forget();
    }
    // A phrase text that only repeats the simple text is kept as none, so
    // the phrase follows later changes of the simple text.
    if (FPhrase == FSimpleText)
        FPhrase.clear();
}

// Writes the stored fields, not the answering ones, so the application's texts are not copied into
// a template's settings. The returned node is empty when nothing was written, either for want of a
// parent or because only overridden phrases were asked for and this one is not local.
TXmlNode TExportPhrase::WriteElement(TXmlNode Parent, bool OverriddenOnly) const
{
    if (!Parent || (OverriddenOnly && !FUseLocal))
        return TXmlNode();
    TXmlNode Element = Parent.AppendChild(PhraseElementName(FID).View());
    kr::WriteOptionString(Element, "Phrase", FPhrase);
    kr::WriteOptionString(Element, "SimpleText", FSimpleText);
    kr::WriteOptionString(Element, "SimpleText2", FSimpleText2);
    kr::WriteOptionBool(Element, "UseLocal", FUseLocal);
    return Element;
}

void TExportPhrase::SaveSettings(TXmlNode Parent, bool OverriddenOnly) const { WriteElement(Parent, OverriddenOnly); }

// TkrExportOptions

const TkrClassInfo& TkrExportOptions::StaticClass()
{
    static const TkrClassInfo Info{"TkrExportOptions", &TkrObj::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TkrExportOptions::ClassType() const { return StaticClass(); }

// With base 1000 the disbursement fee is 1011 and the header 1015. CommonPhraseByID and
// AppendPhraseIDs repeat these offsets, so all three must change together. Only the header and
// footer get this object as their parent; for the other five UnderApplication finds no owner to
// walk up through.
TkrExportOptions::TkrExportOptions(int Base, TGridObject* aParent)
    : TkrObj(aParent), FBase(Base), FCDFeeDisb(std::make_unique<TExportPhrase>(Base + 11)),
      FCDFeeHourly(std::make_unique<TExportPhrase>(Base + 12)),
      FCDFeeLumpSum(std::make_unique<TExportPhrase>(Base + 13)),
      FColumnFormat(std::make_unique<TExportPhrase>(Base + 3)),
      FHeader(std::make_unique<TExportPhrase>(Base + 15, this)),
      FFooter(std::make_unique<TExportPhrase>(Base + 16, this)), FCDMinFee(std::make_unique<TExportPhrase>(Base + 14))
{
    for (TExportPhrase* Fee : {CDFeeDisb(), CDFeeHourly(), CDFeeLumpSum(), CDMinFee()})
        Fee->SetNoStyleFormatting(true);
}

TkrExportOptions::~TkrExportOptions() = default;

void TkrExportOptions::DefaultValues()
{
    FHeader->SetPhrase(QString());
    FFooter->SetPhrase(QString());
    // The default goes into the simple text and the phrase text stays empty, which lets Phrase
    // fall back on it when the application's phrase answers.
    for (TExportPhrase* Fee : {CDFeeDisb(), CDFeeHourly(), CDFeeLumpSum()})
        Fee->SetSimpleText(QStringLiteral("Costs Draftsman's fee"));
    FCDMinFee->SetSimpleText(QStringLiteral(" (minimum fee)"));
    FColumnFormat->SetDescription(QStringLiteral("The formatting for figures that appear in the main columns"));
    FColumnFormat->SetPhrase(QStringLiteral("[xx  oo]"));
    // Sets both flags, format only and no style formatting.
    FColumnFormat->SetEditorFlags(true, true);
}

void TkrExportOptions::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    for (TExportPhrase* P : {CDFeeDisb(), CDFeeHourly(), CDFeeLumpSum(), CDMinFee(), ColumnFormat(), Header(), Footer()})
        P->LoadSettings(Node);
    kr::ReadOptionBool(Node, "DefaultBlankDisbSeparateSummary", FDefaultBlankDisbSeparateSummary);
    kr::ReadOptionBool(Node, "DefaultBlankDisbMark", FDefaultBlankDisbMark);
    kr::ReadOptionBool(Node, "DefaultBlankDatesToTop", FDefaultBlankDatesToTop);
    kr::ReadOptionBool(Node, "DefaultCDFeeOnSuccessFee", FDefaultCDFeeOnSuccessFee);
    kr::ReadOptionBool(Node, "DefaultSuccessFeeOnSAS", FDefaultSuccessFeeOnSAS);
    kr::ReadOptionBool(Node, "DefaultSuccessFeeOnCostsOfAssessment", FDefaultSuccessFeeOnCostsOfAssessment);
    kr::ReadOptionBool(Node, "DefaultCostsSFInCostsSection", FDefaultCostsSFInCostsSection);
    kr::ReadOptionEnum(Node, "DefaultHeaderFooterDate", FDefaultHeaderFooterDate, hftFooter);
    kr::ReadOptionEnum(Node, "DefaultHeaderFooterCoName", FDefaultHeaderFooterCoName, hftFooter);
    kr::ReadOptionEnum(Node, "DefaultHeaderFooterRef", FDefaultHeaderFooterRef, hftFooter);
    kr::ReadOptionEnum(Node, "DefaultHeaderFooterFilename", FDefaultHeaderFooterFilename, hftFooter);
    kr::ReadOptionEnum(Node, "DefaultHeaderFooterPageNo", FDefaultHeaderFooterPageNo, hftFooter);
}

// OverriddenOnly thins out the phrases alone; the switches and positions below are written in
// either case.
void TkrExportOptions::SaveSettings(TXmlNode Node, bool OverriddenOnly) const
{
    if (!Node)
        return;
    for (TExportPhrase* P : {CDFeeDisb(), CDFeeHourly(), CDFeeLumpSum(), CDMinFee(), ColumnFormat(), Header(), Footer()})
        P->SaveSettings(Node, OverriddenOnly);
    kr::WriteOptionBool(Node, "DefaultBlankDisbSeparateSummary", FDefaultBlankDisbSeparateSummary);
    kr::WriteOptionBool(Node, "DefaultBlankDisbMark", FDefaultBlankDisbMark);
    kr::WriteOptionBool(Node, "DefaultBlankDatesToTop", FDefaultBlankDatesToTop);
    kr::WriteOptionBool(Node, "DefaultCDFeeOnSuccessFee", FDefaultCDFeeOnSuccessFee);
    kr::WriteOptionBool(Node, "DefaultSuccessFeeOnSAS", FDefaultSuccessFeeOnSAS);
    kr::WriteOptionBool(Node, "DefaultSuccessFeeOnCostsOfAssessment", FDefaultSuccessFeeOnCostsOfAssessment);
    kr::WriteOptionBool(Node, "DefaultCostsSFInCostsSection", FDefaultCostsSFInCostsSection);
    // The positions are stored as ordinals, so renumbering the enumeration would change the
    // meaning of saved settings.
    kr::WriteOptionInt(Node, "DefaultHeaderFooterDate", FDefaultHeaderFooterDate);
    kr::WriteOptionInt(Node, "DefaultHeaderFooterCoName", FDefaultHeaderFooterCoName);
    kr::WriteOptionInt(Node, "DefaultHeaderFooterRef", FDefaultHeaderFooterRef);
    kr::WriteOptionInt(Node, "DefaultHeaderFooterFilename", FDefaultHeaderFooterFilename);
    kr::WriteOptionInt(Node, "DefaultHeaderFooterPageNo", FDefaultHeaderFooterPageNo);
}

void TkrExportOptions::ImportKR2Settings(const kr::TIniFile&) {}

// The defaults must come after the clearing, which would otherwise wipe them out again.
void TkrExportOptions::Clear()
{
    for (TExportPhrase* P : {CDFeeDisb(), CDFeeHourly(), CDFeeLumpSum(), CDMinFee(), ColumnFormat(), Header(), Footer()})
        P->Clear();
    DefaultValues();
}

// Null even for the common ids; CommonPhraseByID is the lookup that knows those.
TExportPhrase* TkrExportOptions::PhraseByID(int) const { return nullptr; }

// Knows the seven common names, in upper or lower case. Names of the phrases made by
// CreateOwnPhrases are found through OwnPhraseByName instead.
TExportPhrase* TkrExportOptions::PhraseByName(const QString& Name) const
{
    const QString Upper = Name.toUpper();
    if (Upper == u"CDFEEDISB")
        return CDFeeDisb();
    if (Upper == u"CDFEEHOURLY")
        return CDFeeHourly();
    if (Upper == u"CDFEELUMPSUM")
        return CDFeeLumpSum();
    if (Upper == u"CDMINFEE")
        return CDMinFee();
    if (Upper == u"COLUMNFORMAT")
        return ColumnFormat();
    if (Upper == u"HEADER")
        return Header();
    if (Upper == u"FOOTER")
        return Footer();
    return nullptr;
}

// Which is a mask of the groups the caller wants answered. With base 1000, id 1012 has offset 12
// and gives the hourly fee if ciFees is set, and null if it is not.
TExportPhrase* TkrExportOptions::CommonPhraseByID(int ID, uint8_t Which) const
{
    // Any int may come from a phrase's text: the difference is taken wide.
    const int64_t Offset = int64_t(ID) - FBase;
    if ((Which & ciColumnFormat) && Offset == 3)
        return ColumnFormat();
    if (Which & ciFees) {
        switch (Offset) {
        case 11: return CDFeeDisb();
        case 12: return CDFeeHourly();
        case 13: return CDFeeLumpSum();
        case 14: return CDMinFee();
        default: break;
        }
    }
    if ((Which & ciHeaderFooter) && Offset == 15)
        return Header();
    if ((Which & ciHeaderFooter) && Offset == 16)
        return Footer();
    return nullptr;
}

// Makes a phrase per entry and enters it in a dense table by id and a map by name. The table grows
// at either end: ids 205, 207 and 203 start it at 205, widen it to three places, then put two
// nulls in front, so that it begins at 203 and 205 moves to place 2. It may be called again to add
// more phrases.
void TkrExportOptions::CreateOwnPhrases(const TPhraseName* Names, size_t Count, bool Owned)
{
    FOwnPhrases.reserve(FOwnPhrases.size() + Count);
    for (size_t i = 0; i < Count; ++i) {
        auto Phrase = std::make_unique<TExportPhrase>(Names[i].ID, Owned ? this : nullptr);
        const int ID = Names[i].ID;
        if (FOwnByID.empty())
            FOwnByIDFirst = ID;
        if (ID < FOwnByIDFirst) {
            FOwnByID.insert(FOwnByID.begin(), size_t(FOwnByIDFirst - ID), nullptr);
            FOwnByIDFirst = ID;
        }
        if (size_t(ID - FOwnByIDFirst) >= FOwnByID.size())
            FOwnByID.resize(size_t(ID - FOwnByIDFirst) + 1, nullptr);
        // A repeated id gives its place to the later phrase, whereas a repeated name below stays
        // with the first. An entry without a name can be found by id only.
        FOwnByID[size_t(ID - FOwnByIDFirst)] = Phrase.get();
        if (Names[i].Name) {
            const QString Key = QString::fromUtf16(Names[i].Name).toLower();
            if (!FOwnByName.contains(Key))
                FOwnByName.insert(Key, Phrase.get());
        }
        // The move comes last, because Phrase is empty after it and the tables above need its
        // address. The phrases live on the heap, so those addresses survive growth of the vector.
        FOwnPhrases.push_back(std::move(Phrase));
    }
}

// Adds the common ids whether or not PhraseByID answers them; MakePhraseIndex leaves the slot of
// an unanswered id at zero.
void TkrExportOptions::AppendPhraseIDs(std::vector<int>& IDs) const
{
    for (const auto& P : FOwnPhrases)
        IDs.push_back(P->ID());
    for (const int Offset : {3, 11, 12, 13, 14, 15, 16})
        IDs.push_back(FBase + Offset);
}

// An id below the first one wraps to a huge place and fails the size test, as does any id while
// the table is empty.
TExportPhrase* TkrExportOptions::OwnPhraseByID(int ID) const
{
    const auto At = size_t(int64_t(ID) - FOwnByIDFirst);
    return At < FOwnByID.size() ? FOwnByID[At] : nullptr;
}

// The keys were stored in lower case, so the name is lowered in the same way.
TExportPhrase* TkrExportOptions::OwnPhraseByName(const QString& Name) const
{
    return FOwnByName.value(Name.toLower(), nullptr);
}

// A null text in an entry leaves the phrase's present value alone, so a table need only list what
// it sets. An id that is neither an own nor a common one is skipped.
void TkrExportOptions::ApplyDefaults(const TPhraseDefault* Defaults, size_t Count)
{
    for (size_t i = 0; i < Count; ++i) {
        const TPhraseDefault& D = Defaults[i];
        TExportPhrase* P = OwnPhraseByID(D.ID);
        if (!P)
            P = CommonPhraseByID(D.ID, ciAll);
        if (!P)
            continue;
        if (D.Help)
            P->SetDescription(StaticText(D.Help));
        if (D.SimpleText)
            P->SetSimpleText(StaticText(D.SimpleText));
        if (D.SimpleText2)
            P->SetSimpleText2(StaticText(D.SimpleText2));
        if (D.Phrase)
            P->SetPhrase(StaticText(D.Phrase));
        // SetEditorFlags sets both flags at once, so the present style flag is passed back in to
        // keep it. The entries only turn flags on.
        if (D.Flags & pdFormatOnly)
            P->SetEditorFlags(true, P->NoStyleFormatting());
        if (D.Flags & pdNoStyleFormatting)
            P->SetNoStyleFormatting(true);
    }
}

void TkrExportOptions::LoadOwnPhrases(TXmlNode Node)
{
    if (!Node)
        return;
    // One index of the children serves all the phrases, in place of a search through the node for
    // each.
    const TXmlChildIndex Children(Node);
    for (const auto& P : FOwnPhrases)
        P->LoadSettings(Children);
}

// A null node needs no test here, as WriteElement returns at once for it.
void TkrExportOptions::SaveOwnPhrases(TXmlNode Node, bool OverriddenOnly) const
{
    for (const auto& P : FOwnPhrases)
        P->SaveSettings(Node, OverriddenOnly);
}

// Brings back no defaults; a caller that wants them must run ApplyDefaults afterwards.
void TkrExportOptions::ClearOwnPhrases()
{
    for (const auto& P : FOwnPhrases)
        P->Clear();
}

// A bill of every kind counts as both CLS and IP, and it alone meets lcCLSandIP. lcAllOrIP is
// narrower than lcIP: a btCrim bill meets lcIP but not lcAllOrIP.
bool PhraseListConditionMet(TPhraseListCondition Condition, uint8_t BillKind)
{
    const bool CLS = BillKind == btAll || BillKind == btCLS;
    const bool IP = BillKind == btAll || BillKind == btIP || BillKind == btCOP || BillKind == btCrim;
    switch (Condition) {
    case lcAlways: return true;
    case lcCLS: return CLS;
    case lcIP: return IP;
    case lcCLSandIP: return CLS && IP;
    case lcAllOrIP: return BillKind == btAll || BillKind == btIP;
    }
    return false;
}

// Keeps the order of the entries. An entry whose id PhraseByID does not know is still listed, with
// a null phrase.
void TkrExportOptions::AppendPhraseList(TExportPhraseList& List, const TPhraseListEntry* Entries, size_t Count) const
{
    // Without a bill every entry is offered, as for a bill of every kind.
    const TBill* Bill = Current->Bill();
    const uint8_t Kind = Bill ? Bill->ShowCLSIP() : static_cast<uint8_t>(btAll);
    for (size_t i = 0; i < Count; ++i)
        if (PhraseListConditionMet(Entries[i].Condition, Kind))
            List.append({QString::fromUtf16(Entries[i].Caption), PhraseByID(Entries[i].ID)});
}

namespace kr {

// A missing element or a text that cannot be read leaves Value as it was, so the caller's default
// stands. The parse goes into a copy, which reaches Value only on success.
void ReadOptionBool(TXmlNode Node, QAnyStringView Key, bool& Value)
{
    if (const TXmlNode Element = Node.FindChild(Key)) {
        bool Read = Value;
        if (TryReadSettingBool(Element.Text().trimmed(), Read))
            Value = Read;
    }
}

// Keeps Value under the same conditions as ReadOptionBool.
void ReadOptionInt(TXmlNode Node, QAnyStringView Key, int32_t& Value)
{
    if (const TXmlNode Element = Node.FindChild(Key)) {
        int32_t Read = Value;
        if (TryReadSettingInt(Element.Text().trimmed(), Read))
            Value = Read;
    }
}

void WriteOptionBool(TXmlNode Node, QAnyStringView Key, bool Value)
{
    Node.AppendChild(Key).SetText(Value ? QStringLiteral("true") : QStringLiteral("false"));
}

void WriteOptionInt(TXmlNode Node, QAnyStringView Key, int32_t Value)
{
    Node.AppendChild(Key).SetText(QString::number(Value));
}

// The element is written for an empty text too, so a text emptied on purpose still appears in the
// settings.
void WriteOptionString(TXmlNode Node, QAnyStringView Key, const QString& Value)
{
    Node.AppendChild(Key).SetText(Value);
}

} // namespace kr
