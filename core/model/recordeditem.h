// Recorded items: anything the user records about a case.
//
// TkrRecordedItem carries notes, a number tag and a draw-attention flag that
// marks it for review; it shows a notes hint and property icons in the grid
// and takes part in the program-wide scans. TkrAssessment adds what an
// assessment of the item needs: the assessor's notes and the objections.
// TkrListItem is a recorded item that stands in a list and knows its list's
// data type and whether it is exported; every work item derives from it.
#pragma once

#include "core/framework/krobj.h"

#include <memory>

class TKRNotes;
class TKRWork;
class TkrDataList;

class TkrRecordedItem : public TKRExport
{
public:
    explicit TkrRecordedItem(TGridObject* aParent = nullptr);
    ~TkrRecordedItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    // The notes, made when first asked for: most items never have any, and
    // a file holds many items. Code that only looks should ask HasNoteList
    // first, so that looking makes nothing.
    TKRNotes* Notes() const;
    bool HasNoteList() const { return FNotes != nullptr; }
    int32_t Tag() const { return FTag; }
    void SetTag(int32_t Value);
    QString TagStr() const { return GetTagStr(); }
    QString GetTagStr() const;
    // A text that is no whole number changes nothing.
    void SetTagStr(const QString& Value);
    bool DrawAttention() const { return FDrawAttention; }
    void SetDrawAttention(bool Value);
    // Owners of items answer whether a child draws attention.
    bool ChildDrawAttention() const { return GetChildDrawAttention(); }
    virtual bool GetChildDrawAttention() const;

    // The object explorer
    virtual void Explore(TExploreTree& TV, TExploreTree::Node AParent);
    TExploreTree::Node RootNode() const { return FRootNode; }

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    bool GetHasPropertyHint() const override;
    QString GetPropertyHint() const override;
    TColor GetPropertyHintIndicatorColour() const override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    void ExploreDetails(TKRExplorationList& MyList) override;
    void ScanStr() override;
    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    std::unique_ptr<TKRNotes> MakeNotes() const;

    mutable std::unique_ptr<TKRNotes> FNotes;
    int32_t FTag = 0;
    bool FDrawAttention = false;
    TExploreTree::Node FRootNode = nullptr;
};

class TkrAssessment : public TkrRecordedItem
{
public:
    explicit TkrAssessment(TGridObject* aParent = nullptr);
    ~TkrAssessment() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Made when first asked for, as the notes are.
    TkrDataList* Objections() const;
    TKRNotes* AssessorNotes() const;
    bool HasObjectionList() const { return FObjections != nullptr; }
    bool HasAssessorNoteList() const { return FAssessorNotes != nullptr; }

    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    std::unique_ptr<TKRNotes> MakeAssessorNotes() const;
    std::unique_ptr<TkrDataList> MakeObjections() const;

    mutable std::unique_ptr<TKRNotes> FAssessorNotes;
    mutable std::unique_ptr<TkrDataList> FObjections;
};

class TkrListItem : public TkrAssessment
{
public:
    explicit TkrListItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The data type of the list holding the item; dtFiles outside a list.
    TkrDataType DataType() const;
    // The party of a party work (null for every other item).
    virtual TKRWork* WorkParty() const;

    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;
};

// The items of the funding lists of the same names.
class TLegalHelpFunding : public TkrListItem
{
public:
    using TkrListItem::TkrListItem;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TCFAFunding : public TkrListItem
{
public:
    using TkrListItem::TkrListItem;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TPrivateFunding : public TkrListItem
{
public:
    using TkrListItem::TkrListItem;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TCLSFunding : public TkrListItem
{
public:
    using TkrListItem::TkrListItem;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};
