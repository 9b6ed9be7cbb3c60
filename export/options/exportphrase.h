// Export phrases and the base of every options object.
//
// A phrase is a numbered wording that templates print: a phrase text in the
// token language and one or two plain simple texts that the text may quote.
// Phrases are grouped, with a few layout switches, in one options object per
// kind of document; TkrExportOptions holds the seven phrases every kind has
// (column format, header, footer and four costs-draftsman fee wordings) and
// twelve default switches that new export documents start from.
//
// Phrases live in several copies: the application's set and one set inside
// every export template. Each read of a phrase's texts decides which copy
// answers (the use-local rule): a phrase under the application's container,
// or one marked local, answers with its own texts; any other answers with
// the application's phrase of the same id.
#pragma once

#include "core/framework/krobj.h"
#include "core/framework/tokenservices.h"
#include "export/options/exportoptiontypes.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TExportOptions;
class TXmlChildIndex;
namespace kr {
class TIniFile;
}

class TExportPhrase : public TkrObj, public TTokenPhrase
{
public:
    // A phrase of id ID; -1 makes a throw-away phrase that is local from the
    // start. The description is the help text of the id.
    explicit TExportPhrase(int ID, TGridObject* aParent = nullptr);
    ~TExportPhrase() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    int ID() const { return FID; }

    // The texts as the use-local rule answers them.
    QString Phrase() const override;
    QString SimpleText() const override;
    QString SimpleText2() const override;
    // Both texts with one look at which copy answers.
    TTexts Texts() const override;
    // Writing sets the phrase's own field and nothing else.
    void SetPhrase(const QString& Value) { FPhrase = Value; }
    void SetSimpleText(const QString& Value) { FSimpleText = Value; }
    void SetSimpleText2(const QString& Value) { FSimpleText2 = Value; }

    // The phrase's own fields.
    const QString& InternalPhrase() const { return FPhrase; }
    const QString& InternalSimpleText() const { return FSimpleText; }
    const QString& InternalSimpleText2() const { return FSimpleText2; }

    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    bool UseLocal() const { return FUseLocal; }
    void SetUseLocal(bool Value);
    // Editor hints, set by the phrase's options object.
    bool NoStyleFormatting() const { return FNoStyleFormatting; }
    bool FormatOnly() const { return FFormatOnly; }
    void SetEditorFlags(bool FormatOnly, bool NoStyleFormatting);
    void SetNoStyleFormatting(bool Value) { FNoStyleFormatting = Value; }

    // The phrase's own text quotes the second simple text (exact case).
    bool UsesSimpleText2() const;

    // Whether this copy answers with its own texts: it is local, or it sits
    // under the application's container.
    bool AnswersOwnTexts() const;

    // Whether the phrase sits under the application's container.
    bool UnderApplication() const;

    // Persistence: the element "ItemID<id>" inside an options node.
    virtual void LoadSettings(TXmlNode Parent);
    // The same from the options node's children already indexed by name.
    void LoadSettings(const TXmlChildIndex& Children);
    virtual void SaveSettings(TXmlNode Parent, bool OverriddenOnly) const;
    // Empties the three texts and the local mark.
    virtual void Clear();

    // Which copy answers this phrase's texts: its own fields, or those of
    // the application's phrase of its id (Phrase; nullptr when none
    // answers). While the phrases are held (TExportPhrasesHeld) it is worked
    // out once.
    struct TAnswering
    {
        bool Own = false;
        const TExportPhrase* Phrase = nullptr;
    };
    TAnswering Answering() const;

protected:
    // The application's phrase of this id; null when none answers.
    const TExportPhrase* ApplicationPhrase() const;
    // The element name of this phrase.
    QString ElementName() const;
    // Reads the phrase's own element (nil: none was stored).
    void LoadElement(TXmlNode Element);
    // Writes the element; nil when OverriddenOnly skips it.
    TXmlNode WriteElement(TXmlNode Parent, bool OverriddenOnly) const;

private:
    QString FPhrase;
    QString FDescription;
    bool FUseLocal = false;
    int FID = 0;
    QString FSimpleText;
    QString FSimpleText2;
    bool FNoStyleFormatting = false;
    bool FFormatOnly = false;
};

// While an object of this class lives, the thread holding it writes a
// document whose phrases and options stay as they are: no phrase is moved
// to other options, and the application's phrases are not loaded again. Each
// phrase then works out only once which copy answers its texts, rather than
// walking up to the application's options for every line. Marking a phrase
// local, loading or clearing it, or destroying one, forgets what was worked
// out. Holds nest; only the thread's own evaluations are affected.
class TExportPhrasesHeld
{
public:
    TExportPhrasesHeld();
    ~TExportPhrasesHeld();
    // Forgets what the holds of this thread have worked out (the
    // application's options were replaced, say).
    static void Forget();
    TExportPhrasesHeld(const TExportPhrasesHeld&) = delete;
    TExportPhrasesHeld& operator=(const TExportPhrasesHeld&) = delete;
};

// One entry of a list that the phrase editor shows.
struct TExportPhraseEntry
{
    QString Caption;
    TExportPhrase* Phrase = nullptr;
};
using TExportPhraseList = QList<TExportPhraseEntry>;

// The default texts of one phrase: a null text is one the defaults do not
// name, which keeps its value.
struct TPhraseDefault
{
    int ID;
    const char16_t* Help;
    const char16_t* SimpleText;
    const char16_t* SimpleText2;
    const char16_t* Phrase;
    uint8_t Flags;
};
inline constexpr uint8_t pdFormatOnly = 1;
inline constexpr uint8_t pdNoStyleFormatting = 2;

// When a list entry is shown, by the kind of the current bill.
enum TPhraseListCondition : uint8_t {
    lcAlways = 0,
    // The bill includes legal-aid work, inter partes work, or both.
    lcCLS = 1,
    lcIP = 2,
    lcCLSandIP = 3,
    // The bill is of kind btAll or btIP.
    lcAllOrIP = 4,
};
struct TPhraseListEntry
{
    const char16_t* Caption;
    int ID;
    TPhraseListCondition Condition;
};

// One own phrase of an options class: its id and the name PhraseByName
// finds it under (null: none).
struct TPhraseName
{
    int ID;
    const char16_t* Name;
};

class TkrExportOptions : public TkrObj
{
public:
    ~TkrExportOptions() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The id base of the kind: the common phrases carry fixed offsets.
    int PhraseBase() const { return FBase; }

    // The seven common phrases
    TExportPhrase* CDFeeDisb() const { return FCDFeeDisb.get(); }
    TExportPhrase* CDFeeHourly() const { return FCDFeeHourly.get(); }
    TExportPhrase* CDFeeLumpSum() const { return FCDFeeLumpSum.get(); }
    TExportPhrase* ColumnFormat() const { return FColumnFormat.get(); }
    TExportPhrase* Header() const { return FHeader.get(); }
    TExportPhrase* Footer() const { return FFooter.get(); }
    TExportPhrase* CDMinFee() const { return FCDMinFee.get(); }

    // The twelve default switches of new export documents
    bool DefaultBlankDisbSeparateSummary() const { return FDefaultBlankDisbSeparateSummary; }
    void SetDefaultBlankDisbSeparateSummary(bool Value) { FDefaultBlankDisbSeparateSummary = Value; }
    bool DefaultBlankDisbMark() const { return FDefaultBlankDisbMark; }
    void SetDefaultBlankDisbMark(bool Value) { FDefaultBlankDisbMark = Value; }
    bool DefaultBlankDatesToTop() const { return FDefaultBlankDatesToTop; }
    void SetDefaultBlankDatesToTop(bool Value) { FDefaultBlankDatesToTop = Value; }
    THeaderFooterType DefaultHeaderFooterRef() const { return FDefaultHeaderFooterRef; }
    void SetDefaultHeaderFooterRef(THeaderFooterType Value) { FDefaultHeaderFooterRef = Value; }
    THeaderFooterType DefaultHeaderFooterFilename() const { return FDefaultHeaderFooterFilename; }
    void SetDefaultHeaderFooterFilename(THeaderFooterType Value) { FDefaultHeaderFooterFilename = Value; }
    THeaderFooterType DefaultHeaderFooterDate() const { return FDefaultHeaderFooterDate; }
    void SetDefaultHeaderFooterDate(THeaderFooterType Value) { FDefaultHeaderFooterDate = Value; }
    THeaderFooterType DefaultHeaderFooterPageNo() const { return FDefaultHeaderFooterPageNo; }
    void SetDefaultHeaderFooterPageNo(THeaderFooterType Value) { FDefaultHeaderFooterPageNo = Value; }
    THeaderFooterType DefaultHeaderFooterCoName() const { return FDefaultHeaderFooterCoName; }
    void SetDefaultHeaderFooterCoName(THeaderFooterType Value) { FDefaultHeaderFooterCoName = Value; }
    bool DefaultSuccessFeeOnCostsOfAssessment() const { return FDefaultSuccessFeeOnCostsOfAssessment; }
    void SetDefaultSuccessFeeOnCostsOfAssessment(bool Value) { FDefaultSuccessFeeOnCostsOfAssessment = Value; }
    bool DefaultSuccessFeeOnSAS() const { return FDefaultSuccessFeeOnSAS; }
    void SetDefaultSuccessFeeOnSAS(bool Value) { FDefaultSuccessFeeOnSAS = Value; }
    bool DefaultCostsSFInCostsSection() const { return FDefaultCostsSFInCostsSection; }
    void SetDefaultCostsSFInCostsSection(bool Value) { FDefaultCostsSFInCostsSection = Value; }
    bool DefaultCDFeeOnSuccessFee() const { return FDefaultCDFeeOnSuccessFee; }
    void SetDefaultCDFeeOnSuccessFee(bool Value) { FDefaultCDFeeOnSuccessFee = Value; }

    // Persistence: the node of this kind in the phrases file or in a
    // template's settings. OverriddenOnly skips the phrases not marked
    // local; switches are always written.
    virtual void LoadSettings(TXmlNode Node);
    virtual void SaveSettings(TXmlNode Node, bool OverriddenOnly) const;
    // Settings of the version-2 program; the base reads nothing.
    virtual void ImportKR2Settings(const kr::TIniFile& Ini);
    // Empties the common phrases, then sets the defaults again.
    virtual void Clear();
    // The phrase of an id or a name; the base answers no id, and the names
    // of the seven common phrases.
    virtual TExportPhrase* PhraseByID(int ID) const;
    virtual TExportPhrase* PhraseByName(const QString& Name) const;
    // The default texts of the kind.
    virtual void DefaultValues();

    // Every own phrase (not the common ones), in declared order.
    const std::vector<std::unique_ptr<TExportPhrase>>& OwnPhrases() const { return FOwnPhrases; }
    // Appends every id PhraseByID could answer: the own phrases' and the
    // common phrases'. Both are fixed once the object is made.
    void AppendPhraseIDs(std::vector<int>& IDs) const;

protected:
    TkrExportOptions(int Base, TGridObject* aParent);

    // Own phrases: made in the order of the table, owned by this object or
    // (Owned false) without an owner.
    void CreateOwnPhrases(const TPhraseName* Names, size_t Count, bool Owned);
    TExportPhrase* OwnPhraseByID(int ID) const;
    TExportPhrase* OwnPhraseByName(const QString& Name) const;
    // The common phrases this kind answers by id.
    enum TCommonIDs : uint8_t { ciColumnFormat = 1, ciFees = 2, ciHeaderFooter = 4, ciAll = 7 };
    TExportPhrase* CommonPhraseByID(int ID, uint8_t Which) const;
    // The defaults of a table: every named text, help text and editor flag.
    void ApplyDefaults(const TPhraseDefault* Defaults, size_t Count);
    // Appends the entries whose condition the current bill meets (no bill:
    // a bill of kind btAll), each with the phrase PhraseByID finds.
    void AppendPhraseList(TExportPhraseList& List, const TPhraseListEntry* Entries, size_t Count) const;
    // Own phrases loaded, saved or emptied, in declared order.
    void LoadOwnPhrases(TXmlNode Node);
    void SaveOwnPhrases(TXmlNode Node, bool OverriddenOnly) const;
    void ClearOwnPhrases();

private:
    int FBase;
    std::unique_ptr<TExportPhrase> FCDFeeDisb;
    std::unique_ptr<TExportPhrase> FCDFeeHourly;
    std::unique_ptr<TExportPhrase> FCDFeeLumpSum;
    std::unique_ptr<TExportPhrase> FColumnFormat;
    std::unique_ptr<TExportPhrase> FHeader;
    std::unique_ptr<TExportPhrase> FFooter;
    std::unique_ptr<TExportPhrase> FCDMinFee;
    bool FDefaultBlankDisbSeparateSummary = false;
    bool FDefaultBlankDisbMark = false;
    bool FDefaultBlankDatesToTop = false;
    THeaderFooterType FDefaultHeaderFooterRef = hftHeader;
    THeaderFooterType FDefaultHeaderFooterFilename = hftHeader;
    THeaderFooterType FDefaultHeaderFooterDate = hftHeader;
    THeaderFooterType FDefaultHeaderFooterPageNo = hftHeader;
    THeaderFooterType FDefaultHeaderFooterCoName = hftHeader;
    bool FDefaultSuccessFeeOnCostsOfAssessment = true;
    bool FDefaultSuccessFeeOnSAS = true;
    bool FDefaultCostsSFInCostsSection = true;
    bool FDefaultCDFeeOnSuccessFee = true;

    std::vector<std::unique_ptr<TExportPhrase>> FOwnPhrases;
    // Own phrases by ID less FOwnByIDFirst: the IDs of one kind of options
    // lie close together, and phrases are looked up by ID for every line.
    std::vector<TExportPhrase*> FOwnByID;
    int FOwnByIDFirst = 0;
    QHash<QString, TExportPhrase*> FOwnByName;
};

// Whether a bill of this kind (TBillType) shows the entries of Condition.
bool PhraseListConditionMet(TPhraseListCondition Condition, uint8_t BillKind);

namespace kr {

// Settings-file readers of the options: an element that is missing or does
// not read keeps Value.
void ReadOptionBool(TXmlNode Node, QAnyStringView Key, bool& Value);
void ReadOptionInt(TXmlNode Node, QAnyStringView Key, int32_t& Value);
// An enumeration read as an integer; a value outside 0..Max keeps Value.
template <class E>
void ReadOptionEnum(TXmlNode Node, QAnyStringView Key, E& Value, int Max)
{
    int32_t Raw = static_cast<int32_t>(Value);
    ReadOptionInt(Node, Key, Raw);
    if (Raw >= 0 && Raw <= Max)
        Value = static_cast<E>(Raw);
}
// Writers: a new child element of Node holding the value.
void WriteOptionBool(TXmlNode Node, QAnyStringView Key, bool Value);
void WriteOptionInt(TXmlNode Node, QAnyStringView Key, int32_t Value);
void WriteOptionString(TXmlNode Node, QAnyStringView Key, const QString& Value);

} // namespace kr
