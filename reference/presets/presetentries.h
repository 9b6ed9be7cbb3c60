// The entries of the preset lists: one named row that the user keeps from
// case to case (a pick-list description, an auto-coding rule, a certificate,
// a certificate group and its entries, a notice-of-commencement fee set, a
// location rule, a disbursement type).
//
// Each entry writes its fields as child elements of the element its list
// gives it ("Description" first, then the fields of each class down the
// tree) and reads them back, a missing element giving the value the table
// of each class names. The entries that apply to objects of a bill
// (categories, fee earners, counsel, rates) are in presets.h, above the
// data model; these depend on the framework alone.
//
// TkrPresetList owns the entries of one list, in order; the order matters
// wherever a lookup takes the first match.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/datatypes.h"
#include "core/framework/krobj.h"

#include <QtCore/QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kr {
class CodingBill;
}

// The base of every entry.
class TkrPreset : public TkrObj
{
public:
    explicit TkrPreset(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The name the lists show; for a rule, the text looked for.
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }

    // Copies the description from another entry (after what every data
    // object copies).
    void Assign(const TGridItem* Source) override;

    // Persistence: the fields as child elements of the entry's element.
    virtual void LoadSettings(TXmlNode ParentNode);
    virtual void SaveSettings(TXmlNode ParentNode) const;

    // Applying the entry to an item of the bill, taking it from one and
    // exchanging with one. Nothing here; the category, fee-earner and
    // counsel entries answer.
    virtual void CopyToItem(TGridItem* Item);
    virtual void CopyFromItem(TGridItem* Item);
    virtual void SwapWithItem(TGridItem* Item);

private:
    QString FDescription = QStringLiteral("<New Preset>");
};

// A name and a value: a certificate and its text, or a keyword and a
// legal-aid activity.
class TValuePreset : public TkrPreset
{
public:
    explicit TValuePreset(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& Value() const { return FValue; }
    void SetValue(const QString& Value) { FValue = Value; }
    // The text before the line's first "=" as the description, the rest as
    // the value; without "=" an empty description and the whole line.
    void ValuePairs(const QString& Line);

    void Assign(const TGridItem* Source) override;
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;

private:
    QString FValue;
};

// A keyword and the budget phase it gives.
class TPhaseValuePreset : public TkrPreset
{
public:
    explicit TPhaseValuePreset(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    int32_t PhaseID() const { return FPhaseID; }
    void SetPhaseID(int32_t Value) { FPhaseID = Value; }
    // The phase's name in the bill's coding mode, and the id of a name.
    QString Phase(const kr::CodingBill* Bill) const;
    void SetPhase(const QString& Value, const kr::CodingBill* Bill);

    void Assign(const TGridItem* Source) override;
    // A stored phase 25 (settlement of an older numbering) reads as 130.
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;

private:
    int32_t FPhaseID = 0;
};

// A keyword and the task, activity or expense code it gives (J-code form).
class TTaskActivityValuePreset : public TkrPreset
{
public:
    explicit TTaskActivityValuePreset(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& Code() const { return FCode; }
    void SetCode(const QString& Value) { FCode = Value; }
    // The code's description in the bill's coding mode; setting a
    // description sets the code the tables give for it. Nothing here.
    virtual QString DisplayDesc(const kr::CodingBill* Bill) const;
    virtual void SetDisplayDesc(const QString& Value);

    void Assign(const TGridItem* Source) override;
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;

private:
    QString FCode;
};

class TTaskValuePreset : public TTaskActivityValuePreset
{
public:
    explicit TTaskValuePreset(TGridObject* aParent = nullptr);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    QString DisplayDesc(const kr::CodingBill* Bill) const override;
    void SetDisplayDesc(const QString& Value) override;
};

class TActivityValuePreset : public TTaskActivityValuePreset
{
public:
    explicit TActivityValuePreset(TGridObject* aParent = nullptr);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    QString DisplayDesc(const kr::CodingBill* Bill) const override;
    void SetDisplayDesc(const QString& Value) override;
};

class TExpenseValuePreset : public TTaskActivityValuePreset
{
public:
    explicit TExpenseValuePreset(TGridObject* aParent = nullptr);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    QString DisplayDesc(const kr::CodingBill* Bill) const override;
    void SetDisplayDesc(const QString& Value) override;
};

// The fees of a notice of commencement.
class TNOCPreset : public TkrPreset
{
public:
    explicit TNOCPreset(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    Currency CourtFee() const { return FCourtFee; }
    void SetCourtFee(Currency Value) { FCourtFee = Value; }
    Currency DCCFee() const { return FDCCFee; }
    void SetDCCFee(Currency Value) { FDCCFee = Value; }
    Currency DCCCosts() const { return FDCCCosts; }
    void SetDCCCosts(Currency Value) { FDCCCosts = Value; }
    // Empty for zero or less, else two decimals without grouping
    // ("1220.00"); a text that is no amount leaves the amount alone.
    QString COurtFeeStr() const;
    void SetCOurtFeeStr(const QString& Value);
    QString DCCFeeStr() const;
    void SetDCCFeeStr(const QString& Value);
    QString DCCCostsStr() const;
    void SetDCCCostsStr(const QString& Value);

    void Assign(const TGridItem* Source) override;
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;

private:
    Currency FDCCFee;
    Currency FCourtFee;
    Currency FDCCCosts;
};

// How a certificate entry joins the one before it.
enum TCertificateJoin : uint8_t { cjAnd = 0, cjOr = 1 };
// Which certificates a question is about.
enum TCertificateSection : uint8_t { csAll = 0, csPre = 1, csPost = 2 };

// One entry of a certificate group: the name of a certificate and how it
// is printed.
class TCertificateGrouping : public TkrPreset
{
public:
    explicit TCertificateGrouping(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TCertificateJoin Join() const { return FJoin; }
    void SetJoin(TCertificateJoin Value) { FJoin = Value; }
    bool PostAssessment() const { return FPostAssessment; }
    void SetPostAssessment(bool Value) { FPostAssessment = Value; }
    bool CheckBox() const { return FCheckbox; }
    void SetCheckBox(bool Value) { FCheckbox = Value; }
    bool DataBox() const { return FDataBox; }
    void SetDataBox(bool Value) { FDataBox = Value; }

    // The text of the first certificate of the presets with this name
    // (compared without regard to case); empty when there is none.
    QString CertificateText() const;
    // "CERTIFICATETEXT": the certificate's text, escaped for RTF.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

    // A "Join" outside the two values reads as cjAnd.
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;

private:
    TCertificateJoin FJoin = cjAnd;
    bool FPostAssessment = false;
    bool FCheckbox = false;
    bool FDataBox = false;
};

// The entries of one list, owned, in order.
class TkrPresetListBase
{
public:
    virtual ~TkrPresetListBase() = default;
    virtual int Count() const = 0;
    // The entry at Index; null outside the list.
    virtual TkrPreset* Preset(int Index) const = 0;
    // A new entry of the list's class appended at the end.
    virtual TkrPreset* AddNew() = 0;
    virtual void Clear() = 0;
    // A new entry of the list's class put before Index (at the end for an
    // index past it); the entry at Index removed; the entry at From moved to
    // To; the position of an entry (-1 when it is not in the list).
    virtual TkrPreset* InsertNew(int Index) = 0;
    virtual void DeleteAt(int Index) = 0;
    virtual void MoveEntry(int From, int To) = 0;
    virtual int IndexOfEntry(const TkrPreset* Item) const = 0;
    bool IsEmpty() const { return Count() == 0; }
};

template <class T>
class TkrPresetList final : public TkrPresetListBase
{
public:
    // Iteration yields the entries themselves.
    template <class It, class V>
    struct Iterator
    {
        It I;
        V& operator*() const { return **I; }
        V* operator->() const { return I->get(); }
        Iterator& operator++() { ++I; return *this; }
        bool operator==(const Iterator& Other) const { return I == Other.I; }
    };

    int Count() const override { return static_cast<int>(FItems.size()); }
    T* Items(int Index) const
    {
        return Index >= 0 && Index < Count() ? FItems[size_t(Index)].get() : nullptr;
    }
    TkrPreset* Preset(int Index) const override { return Items(Index); }
    T* AddNew() override { return Add(std::make_unique<T>()); }
    T* Add(std::unique_ptr<T> Item)
    {
        FItems.push_back(std::move(Item));
        return FItems.back().get();
    }
    T* Insert(int Index, std::unique_ptr<T> Item)
    {
        Index = std::clamp(Index, 0, Count());
        return FItems.insert(FItems.begin() + Index, std::move(Item))->get();
    }
    void Delete(int Index)
    {
        if (Index >= 0 && Index < Count())
            FItems.erase(FItems.begin() + Index);
    }
    void Clear() override { FItems.clear(); }
    TkrPreset* InsertNew(int Index) override { return Insert(Index, std::make_unique<T>()); }
    void DeleteAt(int Index) override { Delete(Index); }
    void MoveEntry(int From, int To) override { Move(From, To); }
    int IndexOfEntry(const TkrPreset* Item) const override { return IndexOf(Item); }
    // Moves the entry at From to the place To (both inside the list).
    void Move(int From, int To)
    {
        if (From < 0 || From >= Count() || To < 0 || To >= Count() || From == To)
            return;
        std::unique_ptr<T> Item = std::move(FItems[size_t(From)]);
        FItems.erase(FItems.begin() + From);
        FItems.insert(FItems.begin() + To, std::move(Item));
    }
    // The position of the entry; -1 when it is not in the list.
    int IndexOf(const TkrPreset* Item) const
    {
        for (int i = 0; i < Count(); ++i)
            if (FItems[size_t(i)].get() == Item)
                return i;
        return -1;
    }

    auto begin() const { return Iterator<typename Store::const_iterator, T>{FItems.begin()}; }
    auto end() const { return Iterator<typename Store::const_iterator, T>{FItems.end()}; }

private:
    using Store = std::vector<std::unique_ptr<T>>;
    Store FItems;
};

// A named group of certificates, in printing order.
class TCertificateGroup : public TkrPreset
{
public:
    explicit TCertificateGroup(TGridObject* aParent = nullptr);
    ~TCertificateGroup() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TkrPresetList<TCertificateGrouping>& CertList() { return FCertList; }
    const TkrPresetList<TCertificateGrouping>& CertList() const { return FCertList; }
    // Whether the group holds a certificate of the section (all, before
    // assessment, after it); false for an empty group.
    bool HasCertificates(TCertificateSection Section) const;

    // Appends the entries read (without clearing), bringing old
    // certificate names up to date.
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;

private:
    TkrPresetList<TCertificateGrouping> FCertList;
};

// A text and the list into which imported work holding it goes.
class TLocationPreset : public TkrPreset
{
public:
    explicit TLocationPreset(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TkrDataType DataType() const { return FDataType; }
    void SetDataType(TkrDataType Value) { FDataType = Value; }

    void Assign(const TGridItem* Source) override;
    // A data type outside the enumeration reads as dtFiles.
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;

private:
    TkrDataType FDataType = dtFiles;
};

// The user's own disbursement type: -1 "Non-Expert", 0 and up the expert
// groups, -2 no group.
class TDisbTypePreset : public TkrPreset
{
public:
    explicit TDisbTypePreset(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    int32_t GroupID() const { return FGroupID; }
    void SetGroupID(int32_t Value) { FGroupID = Value; }

    void Assign(const TGridItem* Source) override;
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;

private:
    int32_t FGroupID = -2;
};

namespace kr {

// Values of the entry elements.
// The text of the child (all its text pieces), or Default when missing.
QString ReadPresetString(TXmlNode Node, QAnyStringView Name, const QString& Default = QString());
// "true"/"false" and what the platform's conversion accepts ("-1", "1",
// "0", "yes", "no"), or Default when missing or unreadable.
bool ReadPresetBool(TXmlNode Node, QAnyStringView Name, bool Default);
// A whole number, or Default when missing or unreadable.
int32_t ReadPresetInt(TXmlNode Node, QAnyStringView Name, int32_t Default);
// A decimal number of pounds (point or comma, an exponent allowed),
// rounded to the money unit; Default when missing or unreadable.
Currency ReadPresetMoney(TXmlNode Node, QAnyStringView Name, Currency Default);
// Money as written: '.', no grouping, "0" for zero, exact.
QString PresetMoneyText(Currency Value);

// Writes the list as "Count" and "Item0", "Item1", ... under Node.
void SavePresetList(const TkrPresetListBase& List, TXmlNode Node);
// Empties the list and reads "Count" items; an item element missing below
// the count raises EkrException ("Count" never sizes anything: items are
// appended as they are read).
void LoadPresetList(TkrPresetListBase& List, TXmlNode Node);
// The elements "Item0", "Item1", ... up to Count under Node, each or nil,
// found in one walk over the children (Count is the file's: the list holds
// no more entries than Node has children, the first past them nil).
QList<TXmlNode> FindPresetItems(TXmlNode Node, int32_t Count);

} // namespace kr
