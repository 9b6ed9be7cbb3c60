// The parts and lines of the breakdown schedules: one breakdown part per
// breakdown export part number, keeping its work in the sections in which a
// breakdown prints them; party lines that hold a party's work by kind; and
// the single part of a statement of fixed costs.
//
// These hold what the routing of the schedules fills; the sections'
// calculation, the single-party items and the fixed-costs lines' own
// figures build on them.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The sections of a breakdown part, in the order a breakdown prints them;
// the last two name success-fee lists that have no section of their own.
enum TBreakdownSectionType : uint8_t {
    bsHearingsWithoutCounsel,
    bsHearingsWithCounsel,
    bsConferencesWithoutCounsel,
    bsConferencesWithCounsel,
    bsAdvocatesMeetings,
    bsOtherProcSteps,
    bsDocuments,
    bsTW,
    bsCosts,
    bsPartyWork,
    bsPartyWorkBeforeProc,
    bsPartyWorkAfterProc,
    bsPartyWorkAfterDocs,
    bsPartyWorkAfterTW,
    bsPartyWorkAfterWorkDone,
    bsPartyWorkAfterDisbs,
    bsPartyWorkAfterSF,
    bsPartyWorkAfterCosts,
    bsCounselFees,
    bsExpertFees,
    bsOtherDisbs,
    bsSFDisbs,
    bsSuccessFees,
    bsCounselSFFees,
};

// The number of sections a part holds (bsHearingsWithoutCounsel .. bsSFDisbs).
inline constexpr int BreakdownSectionCount = bsSFDisbs + 1;

// One section of a breakdown part: its lines, owned.
class TBreakdownSection : public TkrObj
{
public:
    explicit TBreakdownSection(TGridObject* aParent, TBreakdownSectionType aKind = bsHearingsWithoutCounsel);
    ~TBreakdownSection() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TBreakdownSectionType Kind() const { return FKind; }
    TExportingList* Items() const { return FItems.get(); }
    bool HasWork() const;
    void Clear();

private:
    TBreakdownSectionType FKind;
    std::unique_ptr<TExportingList> FItems;
};

// The summarily assessed costs of a part's procedural steps: the running
// sums, and counsel's fees by counsel assignment.
class TBreakdownSAC : public TkrObj
{
public:
    explicit TBreakdownSAC(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    struct TCounselFee
    {
        int32_t CounselAssignment = -1;
        Currency Fee;
        Currency Vat;
    };

    Currency Profit() const { return FProfit; }
    Currency ProfitVat() const { return FProfitVat; }
    Currency Disbs() const { return FDisbs; }
    Currency DisbsVat() const { return FDisbsVat; }
    void AddProfit(Currency Amount, Currency Vat);
    void AddDisbs(Currency Amount, Currency Vat);
    // Counsel's assessed fee, summed with any earlier one of the same counsel.
    void AddCounsel(int32_t CounselAssignment, Currency Fee, Currency Vat);
    const std::vector<TCounselFee>& CounselFees() const { return FCounselFees; }
    Currency Counsel() const;
    Currency CounselVat() const;
    // Something was assessed.
    bool SACClaimed() const;
    void Clear();

private:
    Currency FProfit;
    Currency FProfitVat;
    Currency FDisbs;
    Currency FDisbsVat;
    std::vector<TCounselFee> FCounselFees;
};

// A line of a breakdown.
class TBreakdownSchItem : public TExportingSchItem
{
public:
    explicit TBreakdownSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                      TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    // The part above the line: its section or party line belongs to it.
    TExportingPart* ExportingPart() const override;
};

// The kinds of a party's work a party line keeps apart.
enum TBreakdownPartyList : uint8_t {
    bplAttendances,
    bplLongTCs,
    bplLongLOs,
    bplLongEOs,
    bplLongLIs,
    bplPrep,
    bplTelephoneCalls,
    bplLettersOut,
    bplRoutineLettersOut,
    bplLettersIn,
    bplEmailsOut,
    bplMiscAtts,
};
inline constexpr int BreakdownPartyListCount = bplMiscAtts + 1;

// One party's work in a party section, in twelve lists by kind.
class TBreakdownPartySchItem : public TExportingSchItem
{
public:
    explicit TBreakdownPartySchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                      TkrDataType DT = dtFiles);
    ~TBreakdownPartySchItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    // The part above the line: its section or party line belongs to it.
    TExportingPart* ExportingPart() const override;

    const QString& PartyName() const { return FPartyName; }
    void SetPartyName(const QString& Value) { FPartyName = Value; }
    int32_t PartyOrder() const { return FPartyOrder; }
    void SetPartyOrder(int32_t Value) { FPartyOrder = Value; }

    TExportingList* List(TBreakdownPartyList Which) const { return FLists[Which].get(); }
    TExportingList* Attendances() const { return List(bplAttendances); }
    TExportingList* LongTCs() const { return List(bplLongTCs); }
    TExportingList* LongLOs() const { return List(bplLongLOs); }
    TExportingList* LongEOs() const { return List(bplLongEOs); }
    TExportingList* LongLIs() const { return List(bplLongLIs); }
    TExportingList* Prep() const { return List(bplPrep); }
    TExportingList* TelephoneCalls() const { return List(bplTelephoneCalls); }
    TExportingList* LettersOut() const { return List(bplLettersOut); }
    TExportingList* RoutineLettersOut() const { return List(bplRoutineLettersOut); }
    TExportingList* LettersIn() const { return List(bplLettersIn); }
    TExportingList* EmailsOut() const { return List(bplEmailsOut); }
    TExportingList* MiscAtts() const { return List(bplMiscAtts); }
    bool HasWork() const;

private:
    QString FPartyName;
    int32_t FPartyOrder = 0;
    std::array<std::unique_ptr<TExportingList>, BreakdownPartyListCount> FLists;
};

// One exported part of a breakdown or statement of costs.
class TBreakdownPart : public TExportingPart
{
public:
    explicit TBreakdownPart(TGridObject* aParent = nullptr);
    ~TBreakdownPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TBreakdownSection* Section(TBreakdownSectionType Kind) const;
    TBreakdownSection* HearingsWithoutCounsel() const { return Section(bsHearingsWithoutCounsel); }
    TBreakdownSection* HearingsWithCounsel() const { return Section(bsHearingsWithCounsel); }
    TBreakdownSection* ConferencesWithoutCounsel() const { return Section(bsConferencesWithoutCounsel); }
    TBreakdownSection* ConferencesWithCounsel() const { return Section(bsConferencesWithCounsel); }
    TBreakdownSection* AdvocatesMeetings() const { return Section(bsAdvocatesMeetings); }
    TBreakdownSection* OtherProcSteps() const { return Section(bsOtherProcSteps); }
    TBreakdownSection* Documents() const { return Section(bsDocuments); }
    TBreakdownSection* TW() const { return Section(bsTW); }
    TBreakdownSection* Costs() const { return Section(bsCosts); }
    TBreakdownSection* PartyWork() const { return Section(bsPartyWork); }
    TBreakdownSection* PartyWorkBeforeProc() const { return Section(bsPartyWorkBeforeProc); }
    TBreakdownSection* PartyWorkAfterProc() const { return Section(bsPartyWorkAfterProc); }
    TBreakdownSection* PartyWorkAfterDocs() const { return Section(bsPartyWorkAfterDocs); }
    TBreakdownSection* PartyWorkAfterTW() const { return Section(bsPartyWorkAfterTW); }
    TBreakdownSection* PartyWorkAfterWorkDone() const { return Section(bsPartyWorkAfterWorkDone); }
    TBreakdownSection* PartyWorkAfterDisbs() const { return Section(bsPartyWorkAfterDisbs); }
    TBreakdownSection* PartyWorkAfterSF() const { return Section(bsPartyWorkAfterSF); }
    TBreakdownSection* PartyWorkAfterCosts() const { return Section(bsPartyWorkAfterCosts); }
    TBreakdownSection* CounselFees() const { return Section(bsCounselFees); }
    TBreakdownSection* ExpertFees() const { return Section(bsExpertFees); }
    TBreakdownSection* OtherDisbs() const { return Section(bsOtherDisbs); }
    TBreakdownSection* SFDisbs() const { return Section(bsSFDisbs); }
    TBreakdownSAC* SAC() const { return FSAC.get(); }

    // The disbursement lines the part's solicitor's success fees hold move,
    // first first, to the end of the other disbursements.
    void AdjustSFDisbs();

    bool MergedPartRatesDiffer(TPart* Pt) const override;
    void Clear() override;

private:
    std::array<std::unique_ptr<TBreakdownSection>, BreakdownSectionCount> FSections;
    std::unique_ptr<TBreakdownSAC> FSAC;
};

// A line of a statement of fixed costs.
class TFRCSchItem : public TExportingSchItem
{
public:
    explicit TFRCSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                      TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    // The part above the line: its section or party line belongs to it.
    TExportingPart* ExportingPart() const override;
};

// The single part of a statement of fixed costs: its fixed-costs lines, its
// disbursements and its court fees.
class TFRCPart : public TExportingPart
{
public:
    explicit TFRCPart(TGridObject* aParent = nullptr);
    ~TFRCPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportingList* FixedCosts() const { return FFixedCosts.get(); }
    TExportingList* Disbursements() const { return FDisbursements.get(); }
    TExportingList* CourtFees() const { return FCourtFees.get(); }

    bool MergedPartRatesDiffer(TPart* Pt) const override;
    void Clear() override;

private:
    std::unique_ptr<TExportingList> FFixedCosts;
    std::unique_ptr<TExportingList> FDisbursements;
    std::unique_ptr<TExportingList> FCourtFees;
};
