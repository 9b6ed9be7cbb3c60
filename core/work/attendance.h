// The concrete attendance that the bill's lists hold: a timed attendance
// with its own list of disbursements, the category and hourly rate that a
// case-management system gave the work when it was imported, and a location
// text that the data checks fill in (not saved).
#pragma once

#include "core/framework/ondemand.h"
#include "core/work/timedattendance.h"

#include <QtCore/QList>

#include <memory>

class TDisbursement;
class TDisbursementList;

class TAttendance : public TKRTimedAttendance
{
public:
    explicit TAttendance(TGridObject* aParent = nullptr);
    ~TAttendance() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The embedded disbursements, made when first asked for: most
    // attendances have none, and a file holds many. Code that only looks
    // should ask HasDisbursementList first, so that looking makes nothing.
    TDisbursementList* Disbursements() const;
    bool HasDisbursementList() const { return FDisbursements != nullptr; }
    // The timed fields' hint, and the link to the disbursements.
    void PrefetchCalcFields() const
    {
        TKRTimedAttendance::PrefetchCalcFields();
        __builtin_prefetch(&FDisbursements);
    }
    QString TotDisbsStr() const;
    QString RawDisbsStr() const;
    const QString& Location() const { return FExtras.Get().Location; }
    // Cut to 97 characters and "..." beyond 100; not marked changed.
    void SetLocation(const QString& Value);
    const QString& CMSCategory() const { return FExtras.Get().CMSCategory; }
    void SetCMSCategory(const QString& Value);
    const QString& CMSHourlyRate() const { return FExtras.Get().CMSHourlyRate; }
    void SetCMSHourlyRate(const QString& Value);

    // The embedded disbursements
    TkrList* FindList(const QString& ListName) const;
    bool HasCLSDisbursements(bool Exporting) const;
    bool HasIPDisbursements(bool Exporting) const;
    bool DisbsAreAtVatRateOf(Currency Rate) const;
    bool CounselFeesAreAtVatRateOf(Currency Rate) const;
    // The embedded disbursements' search; outside a procedural step the
    // location also carries the item's date.
    void SearchForBlankDisbs(QList<TDisbursement*>& Result, const QString& Location) const;

    // One line of text for exports of the list of that data type.
    QString ExportDescription(TkrDataType DT, TRateClass DefaultRC, const QString& MainCategory) const;

    // Whether the item's owners leave it out whatever its own flag and
    // assignment say: an excluded owner, a procedural step whose scheme
    // claim or summary assessment takes the place of its work, an excluded
    // party. The same for every item of a list.
    bool OwnersExclude() const;

    // The Court of Protection activity of the item's rate class and, for
    // preparation and counsel, of the list holding it.
    bool ImpliedCOPActivity(QString& Code, QString& Description) const override;

    // Overrides
    bool GetIsBlank() const override;
    bool Exporting() const override;
    bool GetExcluded() const override;
    void SetDescription(const QString& Value) override;
    void SetTaskCode(const QString& Value) override;
    void SetActualPhase(int32_t Value) override;
    void UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                   const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                   const QString& ToActivity) override;
    void ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement) override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void ScanStr() override;
    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    bool StepOrPartyExcludes() const;
    std::unique_ptr<TDisbursementList> MakeDisbursements() const;
    // The number of embedded disbursements, without making the list.
    int DisbursementCount() const;

    // The texts few attendances hold: those of a case-management import
    // and the location the data checks fill in.
    struct TAttendanceExtras
    {
        QString Location;
        QString CMSCategory;
        QString CMSHourlyRate;
    };

    mutable std::unique_ptr<TDisbursementList> FDisbursements;
    kr::TOnDemand<TAttendanceExtras> FExtras;
};

// Makes the attendance classes and the routine row known by name.
void RegisterAttendanceClasses();
