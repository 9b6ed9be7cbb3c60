// The one bill of a case file and its lists: parts, parties and categories.
#pragma once

#include "core/framework/krlist.h"
#include "core/model/autocoding.h"
#include "core/model/global.h"
#include "core/model/rates.h"
#include "core/work/disbursement.h"
#include "core/work/vat.h"

#include <memory>

class TCategory;
class TCaseDetails;

class TBill : public TKRGlobal, public TVATOwner, public TRatesBill, public TAutoCodingBill, public TDisbursementBill
{
public:
    explicit TBill(TGridObject* aParent = nullptr);
    ~TBill() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TkrDataList* Parts() const { return FParts.get(); }
    TkrDataList* Parties() const { return FParties.get(); }
    TkrDataList* Categories() const { return FCategories.get(); }
    // The case details, made with the bill.
    TCaseDetails* CaseDetails() const { return FCaseDetails.get(); }
    TkrDataList* RatesCategories() const override { return FCategories.get(); }
    // The rates in use by the part at PartPosition (following its chain of
    // parts using other parts' rates) at the category position; null when
    // there are none.
    TRates* FindRates(int PartPosition, int CategoryPosition) const override;
    // The bill's VAT setting, which every part's setting answers to.
    TVAT* VAT() const override { return FVAT.get(); }

    // The category whose description is CatName, or null.
    TCategory* Category(const QString& CatName) const;
    // The category at a position of the list; null outside it.
    TCategory* CategoryAt(int Position) const;
    // Position of the first category whose description is the name, or -1.
    int CategoryIndex(const QString& CatName) const;
    // The parts list changed (a part was deleted): the window that shows the
    // bill's parts refreshes when it is open.
    void PartsChanged();

    QString CategoryDescriptionByName(const QString& Name, int Which) const override;

    // What automatic coding reads of the bill.
    TSetAdditionalInfo SetAdditionalinfo() const override { return FSetAdditionalinfo; }
    void SetSetAdditionalinfo(TSetAdditionalInfo Value);
    bool NoCodesForBlankDescriptions() const override { return FNoCodesForBlankDescriptions; }
    void SetNoCodesForBlankDescriptions(bool Value);

    // Disbursements: the bill's success fees, and what a disbursement asks
    // of its bill. Counsel answers come with the bill's counsel list.
    TkrDataList* SuccessFees() const { return FSuccessFees.get(); }
    void SuccessFeeParts(int Position, int& Count, int& ExcludedCount) const override;

private:
    std::unique_ptr<TkrDataList> FSuccessFees;
    std::unique_ptr<TkrDataList> FParts;
    std::unique_ptr<TkrDataList> FParties;
    std::unique_ptr<TkrDataList> FCategories;
    std::unique_ptr<TVAT> FVAT;
    std::unique_ptr<TCaseDetails> FCaseDetails;
    TSetAdditionalInfo FSetAdditionalinfo = saiByCode;
    bool FNoCodesForBlankDescriptions = false;
};

// Makes the data classes of this folder (and of the folders below) known.
void RegisterBillClasses();
