// The schedules of the disbursement report: one exported part whose lines
// are the bill's disbursements in three lists, counsel's fees, experts' fees
// and the other disbursements. Attendances give no lines of their own, only
// the disbursements under them; excluded work is taken as well and marked.
// The disbursements of the bill's success fees join the same lists.
#pragma once

#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"

#include <QtCore/QString>

#include <memory>

class TDisbursementList;
class TReport;

// The one part of the report.
class TReportPart : public TExportingPart
{
public:
    explicit TReportPart(TGridObject* aParent = nullptr);
    ~TReportPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Counsel's fees and experts' fees; the other disbursements are the
    // base's DisbsList. Items stays empty.
    TExportingList* CounselFees() const { return FCounselFees.get(); }
    TExportingList* ExpertFees() const { return FExpertFees.get(); }

    // The base's lines calculated and totalled, then the counsel and expert
    // lines totalled as they stand.
    void CalculateItems() override;
    bool MergedPartRatesDiffer(TPart* Pt) const override;
    void Clear() override;

private:
    std::unique_ptr<TExportingList> FCounselFees;
    std::unique_ptr<TExportingList> FExpertFees;
};

// A line filled from one disbursement.
class TReportSchItem : public TExportingSchItem
{
public:
    explicit TReportSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                            TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The disbursement, or a work item above it, is excluded.
    bool Excluded() const { return FExcluded; }
    void SetExcluded(bool Value) { FExcluded = Value; }
    bool DrawAttention() const { return FDrawAttention; }
    void SetDrawAttention(bool Value) { FDrawAttention = Value; }

    TExportingPart* ExportingPart() const override;
    // The texts stored when the line was filled.
    QString PhaseName() const override { return FPhaseName; }
    QString Taskname() const override { return FTaskName; }
    QString ExpenseName() const override { return FExpenseName; }

    // The base fill, then the fixed-fee mark, the exclusion and attention
    // flags, counsel's name as payee where none is given, and the phase,
    // task and expense texts.
    void AddDisbursementValues(TkrDataType DT, TGridObject* D, bool StoreFull) override;

private:
    bool FExcluded = false;
    bool FDrawAttention = false;
    QString FPhaseName;
    QString FTaskName;
    QString FExpenseName;
};

class TReportSchedules : public TExportingSchedules
{
public:
    explicit TReportSchedules(TGridObject* aParent = nullptr);
    ~TReportSchedules() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The owning report, or null.
    TReport* Report() const;
    // The one part (made when missing).
    TReportPart* ReportPart();

    // The disbursements of a success fee's list, one line each, numbered on
    // from the document's counter; other items are skipped.
    void AddSuccessFeeDisbs(TDisbursementList* List);

    TFeedSchedulesKind FeedKind() const override { return TFeedSchedulesKind::Report; }
    bool WantedForSubItemsOnly(TGridItem* Ob) override;
    bool WantExcluded() const override { return true; }
    // Every bill part goes into the one part.
    TExportingPart* FindPart(TGridItem* Pt, TkrDataType DT, bool AppendDescription, bool CreateIfNotFound) override;
    // The base, then one empty part.
    void Clear() override;
    void AddDefaultCategory(TGridItem*) override {}

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    int32_t ExportPartNo(TPart*) override { return 0; }
    TkrExportOptions* DocumentExportOptions() override;
    TGridList* TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                          TGridObject*& EP2) override;

private:
    TReportPart* AddPart();
};
