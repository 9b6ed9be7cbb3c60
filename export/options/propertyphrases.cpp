/*
 * Keeps one phrase per work-item property, each with a marker and a legend line, and loads, saves
 * and finds them as a set. The set owns the phrases in a fixed array, and the getters, the default
 * texts and the name lookup all go by position in it, while the lookup by id compares the ids
 * themselves. The constructor fills the array before it applies the defaults, and loading then
 * replaces texts phrase by phrase. A phrase answers its legend from its own text or from the
 * application's phrase.
 */
#include "export/options/propertyphrases.h"

#include "core/framework/settingsvalues.h"
#include "export/options/exportoptionsphrases.h"

#include <algorithm>
#include <iterator>

namespace {

// Declared order, which is also the order of the file.
constexpr int PropertyPhraseIDs[TPropertyPhrases::Count] = {1, 2, 3, 4, 5, 6, 7, 15, 9, 10, 11, 12, 13, 14};

struct TPropertyName
{
    const char16_t* Name;
    // A position in FPhrases, not a phrase id. Most ids are the position plus one, so Receipt at 8
    // has id 9, but Paid at 7 has id 15.
    int Index;
};
// The order in which names are compared.
constexpr TPropertyName PropertyPhraseNames[] = {
    {u"Estimated", 0}, {u"PrintOut", 1}, {u"DrawAttention", 4}, {u"AdditionalInfo", 5}, {u"CLS", 3},
    {u"Counsel", 10},  {u"LeadingCounsel", 9}, {u"Expert", 11}, {u"Invoice", 12}, {u"Paid", 7},
    {u"Receipt", 8},   {u"ClaimVAT", 2}, {u"CLSSchedule", 6}, {u"Client", 13},
};

} // namespace

// TPropertyPhrase

const TkrClassInfo& TPropertyPhrase::StaticClass()
{
    // Built on the first call, which also obtains the parent's class information, so the order in
    // which source files initialise their statics does not matter.
    static const TkrClassInfo Info{"TPropertyPhrase", &TExportPhrase::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TPropertyPhrase::ClassType() const { return StaticClass(); }

TPropertyPhrase::TPropertyPhrase(int ID, TGridObject* aParent) : TExportPhrase(ID, aParent) {}

QString TPropertyPhrase::Explanation() const
{
    if (AnswersOwnTexts())
        return FExplanation;
    // The cast gives null both when there is no application phrase and when it is of another type;
    // either way the legend is empty. The application's stored text is taken directly, without
    // applying the rule a second time.
    const auto* Global = dynamic_cast<const TPropertyPhrase*>(ApplicationPhrase());
    return Global ? Global->FExplanation : QString();
}

void TPropertyPhrase::Clear()
{
    TExportPhrase::Clear();
    FExplanation.clear();
}

void TPropertyPhrase::LoadSettings(TXmlNode Parent)
{
    // The explanation has three outcomes: without an element for this phrase it stays as it was,
    // with an element that lacks Explanation it becomes empty, and otherwise it takes the stored
    // text. A Receipt element without the key therefore loses the default legend about (r).
    TExportPhrase::LoadSettings(Parent);
    if (!Parent)
        return;
    // Unlike the other texts, a missing explanation reads as none.
    if (const TXmlNode Element = Parent.FindChild(ElementName()))
        FExplanation = kr::ReadSettingWholeString(Element, "Explanation", QString());
}

void TPropertyPhrase::SaveSettings(TXmlNode Parent, bool OverriddenOnly) const
{
    if (const TXmlNode Element = WriteElement(Parent, OverriddenOnly))
        kr::WriteOptionString(Element, "Explanation", FExplanation);
}

// TPropertyPhrases

const TkrClassInfo& TPropertyPhrases::StaticClass()
{
    static const TkrClassInfo Info{"TPropertyPhrases", &TkrObj::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TPropertyPhrases::ClassType() const { return StaticClass(); }

TPropertyPhrases::TPropertyPhrases(TGridObject* aParent) : TkrObj(aParent)
{
    for (int i = 0; i < Count; ++i)
        FPhrases[i] = std::make_unique<TPropertyPhrase>(PropertyPhraseIDs[i], this);
    // Must follow the loop, since the getters used by DefaultValues return null until the array is
    // filled.
    DefaultValues();
}

TPropertyPhrases::~TPropertyPhrases() = default;

void TPropertyPhrases::DefaultValues()
{
    struct TDefault
    {
        TPropertyPhrase* Phrase;
        const char* Marker;
        const char* Explanation;
    };
    const TDefault Defaults[] = {
        {Estimated(), "(e)", "Estimated time is marked (e)"},
        {PrintOut(), "(p)", "Time recorded only on a print out is marked (p)"},
        {ClaimVAT(), "", ""},
        {CLS(), "", ""},
        {DrawAttention(), "(!!!)", ""},
        {AdditionalInfo(), "", ""},
        {CLSSchedule(), "", ""},
        {Paid(), "", ""},
        {Receipt(), "(r)", "Disbursements with a receipt are marked (r)"},
        {LeadingCounsel(), "", ""},
        {Counsel(), "", ""},
        {Expert(), "", ""},
        {Invoice(), "", ""},
        {Client(), "", ""},
    };
    // Phrases with empty entries are assigned too, so calling this again removes any marker or
    // legend they had gained.
    for (const TDefault& D : Defaults) {
        D.Phrase->SetSimpleText(QString::fromLatin1(D.Marker));
        D.Phrase->SetExplanation(QString::fromLatin1(D.Explanation));
    }
    // These four are the ones that GetExportPhrases lists.
    Estimated()->SetDescription(QStringLiteral("Text used to mark estimated time"));
    PrintOut()->SetDescription(QStringLiteral("Text used to mark time recorded only on a print out"));
    Receipt()->SetDescription(QStringLiteral("Text used to mark receipt"));
    Invoice()->SetDescription(QStringLiteral("Text used to mark invoice"));
}

void TPropertyPhrases::Clear()
{
    for (const auto& P : FPhrases)
        P->Clear();
}

void TPropertyPhrases::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    for (const auto& P : FPhrases)
        P->LoadSettings(Node);
}

void TPropertyPhrases::SaveSettings(TXmlNode Node, bool OverriddenOnly) const
{
    for (const auto& P : FPhrases)
        P->SaveSettings(Node, OverriddenOnly);
}

TPropertyPhrase* TPropertyPhrases::PhraseByID(int ID) const
{
    // Every phrase of another kind is asked here first: most IDs are
    // beyond these at a glance.
    static constexpr auto Range = std::minmax_element(std::begin(PropertyPhraseIDs), std::end(PropertyPhraseIDs));
    // The ids are not sorted, so the bounds are computed rather than taken from the ends of the
    // array: 1 and 15. An id of 5000 stops here, whereas 8 passes and finds nothing in the loop,
    // because no phrase has that id.
    if (ID < *Range.first || ID > *Range.second)
        return nullptr;
    for (const auto& P : FPhrases)
        if (P->ID() == ID)
            return P.get();
    return nullptr;
}

TPropertyPhrase* TPropertyPhrases::PhraseByName(const QString& Name) const
{
    // Whole names are compared without regard to case, so "claimvat" finds position 2. An unknown
    // or empty name gives null.
    for (const TPropertyName& N : PropertyPhraseNames)
        if (Name.compare(QStringView(N.Name), Qt::CaseInsensitive) == 0)
            return At(N.Index);
    return nullptr;
}

void TPropertyPhrases::GetExportPhrases(TExportPhraseList& List) const
{
    List.append({QStringLiteral("Estimated"), Estimated()});
    List.append({QStringLiteral("PrintOut"), PrintOut()});
    List.append({QStringLiteral("Invoice"), Invoice()});
    List.append({QStringLiteral("Receipt"), Receipt()});
}
