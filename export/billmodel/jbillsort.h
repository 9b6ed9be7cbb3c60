// The order in which the lines of an electronic bill are listed: one of six
// fixed orders, the template's own order, or the user's list of sort
// fields. The electronic bill owns one and saves it with its own settings.
#pragma once

#include "core/framework/krobj.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

class TExportingList;
class TJBill;
class TJBillSchItem;

enum TJBillSortType : uint8_t {
    jbsTemplateDefault = 0,
    jbsPartPhaseDate = 1,
    jbsPartDate = 2,
    jbsPhaseDate = 3,
    jbsDate = 4,
    jbsDatePhase = 5,
    jbsCustom = 6,
};

enum TJBillSortField : uint8_t {
    jbsfNone = 0,
    jbsfActivity = 1,
    jbsfCommMethod = 2,
    jbsfDate = 3,
    jbsfLTM = 4,
    jbsfNaturalOrder = 5,
    jbsfPart = 6,
    jbsfParty = 7,
    jbsfPhase = 8,
    jbsfTask = 9,
};

// The custom sort fields, first key first.
using TJBillSortFieldArray = QList<TJBillSortField>;

class TJBillSort : public TKRPersistent
{
public:
    explicit TJBillSort(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TJBillSortType SortType() const { return FSortType; }
    void SetSortType(TJBillSortType Value);

    // The custom sort fields, first key first
    // Their number while the sort is custom, else 0 (the fields are kept).
    int CustomCount() const;
    // jbsfNone outside the list.
    TJBillSortField GetCustomField(int Position) const;
    // A negative position counts as 0; a position past the end grows the
    // list with jbsfNone. Setting jbsfNone cuts the list there.
    void SetCustomField(int Position, TJBillSortField Field);
    QString GetCustomFieldName(int Position) const;
    // By display name, ignoring case; an unknown name is jbsfNone.
    void SetCustomFieldName(int Position, const QString& Name);
    // Empties List and adds the display names that may be chosen at the
    // position: "None" first, never the natural order, and no field used
    // elsewhere in the list.
    void AvailableFields(int Position, QStringList& List) const;

    static QString SortFieldName(TJBillSortField Field);

    // The keys a sort uses, first to last (always ending in the natural
    // order); the template's own order follows the document's layout.
    std::vector<TJBillSortField> SortKeys(const TJBill& Bill) const;
    // Sorts the e-bill lines in place; nothing without an e-bill above.
    void Sort(TExportingList* Lines) const;

    void XMLTransfer(bool ToXML, TXmlNode Node) override;

private:
    TJBill* OwnerJBill() const;

    TJBillSortType FSortType = jbsTemplateDefault;
    TJBillSortFieldArray FCustomArray;
};

// Compares two e-bill lines key by key; the keys and the document's choice
// for undated lines are held by the object, so sorts never share state.
class TJBillLineComparer
{
public:
    TJBillLineComparer(std::vector<TJBillSortField> Keys, bool BlankDatesToTop);
    // A line's sequence numbers of phase, task, activity and expense, those
    // the keys use: a sort works them out once per line rather than at every
    // comparison.
    struct TSeqs
    {
        int32_t Phase = 0;
        int32_t Task = 0;
        int32_t Activity = 0;
        int32_t Expense = 0;
    };
    TSeqs SeqsOf(const TJBillSchItem& Line) const;
    // Negative when A comes first.
    int Compare(const TJBillSchItem& A, const TJBillSchItem& B) const;
    // The same, given each line's SeqsOf.
    int Compare(const TJBillSchItem& A, const TSeqs& SA, const TJBillSchItem& B, const TSeqs& SB) const;
    // The date key alone (also used for the chronology).
    static int CompareDates(const TJBillSchItem& A, const TJBillSchItem& B, bool BlankDatesToTop);

private:
    int CompareKey(TJBillSortField Key, const TJBillSchItem& A, const TSeqs& SA, const TJBillSchItem& B,
                   const TSeqs& SB) const;

    std::vector<TJBillSortField> FKeys;
    bool FBlankDatesToTop = false;
};
