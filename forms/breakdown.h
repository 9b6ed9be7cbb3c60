// The breakdown document of a case: the export document behind the
// breakdown of costs, the statements of costs for summary assessment, the
// Court of Protection short-form bill, the N260, N260A and N260B statements
// and the statement of fixed costs. The case details own exactly one.
//
// It keeps the user's settings for these documents (the three show
// switches, the N260 and N260A/N260B options) and the case's fixed
// recoverable costs record, and saves them inside the case details.
#pragma once

// The grade and legal-team order choices are shared with the electronic bill.
#include "core/bill/breakdownfeed.h"
#include "export/billmodel/jbill.h"
#include "export/model/exportingdocument.h"
#include "writers/workbook.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TBreakdownSchedules;
class TExportingBill;
class TFixedCosts;
class TkrDate;

// How counsel is shown on the N260: each counsel, or by procedural hearing.
enum TN260Counsel : uint8_t { n2cIndividual = 0, n2cProcHearing = 1 };

// One summary-assessment hearing collected from a part for an export.
class TSASBreakdownItem
{
public:
    TSASBreakdownItem(const TkrDate* aDate, QString aHearingType, QString aJudge);
    ~TSASBreakdownItem();
    TSASBreakdownItem(const TSASBreakdownItem&) = delete;
    TSASBreakdownItem& operator=(const TSASBreakdownItem&) = delete;

    TkrDate* Date() const { return FDate.get(); }
    const QString& HearingType() const { return FHearingType; }
    const QString& Judge() const { return FJudge; }

private:
    std::unique_ptr<TkrDate> FDate;
    QString FHearingType;
    QString FJudge;
};

class TBreakdown : public TExportingDocument, public TBreakdownFeed
{
public:
    explicit TBreakdown(TGridObject* aParent = nullptr);
    ~TBreakdown() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Saved settings; each setter reports a change only when the value differs.
    bool ShowCategories() const { return FShowCategories; }
    void SetShowCategories(bool Value);
    bool ShowParties() const { return FShowParties; }
    void SetShowParties(bool Value);
    bool ShowDisbs() const { return FShowDisbs; }
    void SetShowDisbs(bool Value);
    TN260Counsel N260Counsel() const { return FN260Counsel; }
    void SetN260Counsel(TN260Counsel Value);
    bool XLSHideZeroes() const { return FXLSHideZeroes; }
    void SetXLSHideZeroes(bool Value);
    bool N260ABExportFeeEarnerInfo() const { return FN260ABExportFeeEarnerInfo; }
    void SetN260ABExportFeeEarnerInfo(bool Value);
    TGradeCategoryType N260ABGradeUseCategory() const { return FN260ABGradeUseCategory; }
    void SetN260ABGradeUseCategory(TGradeCategoryType Value);
    TLTMSortType N260ABLTMSort() const { return FN260ABLTMSort; }
    void SetN260ABLTMSort(TLTMSortType Value);
    TXLSViewType N260ABViewType() const { return FN260ABViewType; }
    void SetN260ABViewType(TXLSViewType Value);
    // The grouping of the N260A/N260B phase summaries: 1 by the work's phase
    // code, 0 by its budget phase.
    uint8_t N260ABPhaseMode() const { return FN260ABPhaseMode; }
    void SetN260ABPhaseMode(uint8_t Value);
    bool N260DocsSchedule() const { return FN260DocsSchedule; }
    void SetN260DocsSchedule(bool Value);
    TFixedCosts* FixedCosts() const { return FFixedCosts.get(); }
    // The export-time parts and lines, rebuilt for every export.
    TBreakdownSchedules* Schedules() const { return FSchedules.get(); }
    // The bill export document of the same case, when the case details are
    // the parent; none otherwise.
    TExportingBill* BillSettings() const;

    // Summary-assessment hearings, collected part by part during an export
    // and emptied by Clear. A blank date with an empty hearing type is no
    // hearing and adds nothing.
    void AddSASItem(const TkrDate* Date, const QString& HearingType, const QString& Judge);
    int SASItemCount() const { return static_cast<int>(FSASItems.size()); }
    const TSASBreakdownItem& SASItem(int Index) const { return *FSASItems[static_cast<size_t>(Index)]; }

    // The texts of the hearings. N260Judge is plain text; the two details are
    // RTF, with every piece of data in them escaped once (the receiving
    // parties with sentence case).
    QString N260Judge() const;
    QString N260HearingDetail(const QString& DateFormat);
    QString SASHearingDetailStr(const QString& DateFormat) const;

    // Overrides
    // "N260HEARINGDESCRIPTION", "N260JUDGE" and "SASHEARINGDETAIL"; the rest
    // go to the document base.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    // The document's own texts. The fixed-costs record is walked once, in
    // its own section of the bill's walk (ScanFixedCosts), so a search
    // meets each of its texts once whichever sections are ticked.
    void ScanStr() override;
    // The base's clear, then the schedules and the hearings.
    void Clear() override;
    // Part narratives never replace or extend a breakdown's own narrative.
    bool HasAppendedPartNarratives() override { return false; }
    bool PartNarrativesReplaceNarrative() override { return false; }
    QString ReplacingPartNarratives() override { return {}; }
    QString AppendedPartNarratives() override { return {}; }
    QString ReplacingPartEnhJustifications() override { return {}; }
    QString AppendedPartEnhJustifications() override { return {}; }

    // The bill's feed
    TBillFeedSchedules* BreakdownFeedSchedules() const override;
    bool FeedsN260Categories() const override;
    void CreateN260Categories() override;
    bool FeedsFixedCosts() const override;
    void AddFixedCosts() override;
    void ScanFixedCosts() override;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    std::unique_ptr<TBreakdownSchedules> FSchedules;
    bool FShowCategories = false;
    bool FShowParties = false;
    bool FShowDisbs = false;
    TN260Counsel FN260Counsel = n2cIndividual;
    bool FXLSHideZeroes = true;
    bool FN260ABExportFeeEarnerInfo = true;
    TGradeCategoryType FN260ABGradeUseCategory = gctDescription2;
    TLTMSortType FN260ABLTMSort = lstFeeEarner;
    TXLSViewType FN260ABViewType = xvtNormal;
    uint8_t FN260ABPhaseMode = 1;
    bool FN260DocsSchedule = true;
    std::unique_ptr<TFixedCosts> FFixedCosts;
    std::vector<std::unique_ptr<TSASBreakdownItem>> FSASItems;
};
