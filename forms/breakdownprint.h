// The template that prints the breakdown document as one RTF section: the
// breakdown of costs, the statement of costs for summary assessment and the
// Court of Protection short-form bill. It decides what is printed and in
// which order, every text a phrase of its breakdown export options filled
// from a model object; where a text lands on the page (cells or tab stops)
// is left to four line operations and the base's text hooks, which the two
// layouts (breakdownlayouts.h) implement.
#pragma once

#include "forms/breakdowntemplate.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TBreakdown;
class TBreakdownPart;
class TBreakdownSection;
class TBreakdownSinglePartyItem;
class TExportPhrase;
class TExportingList;
class TGridList;
class TkrObj;
enum TBreakdownPartySections : uint8_t;

// Stored as one byte; no shipped template is of the summary kind, which
// prints exactly as a breakdown.
// Scoped: the bill types already use the name btCOP.
enum class TBreakdownType : uint8_t { btBreakdown = 0, btSummary = 1, btSAS = 2, btCOP = 3 };

class TBreakdownTemplate : public TBreakdownCommonTemplate
{
public:
    // --- Construction: every breakdown template is inter partes only and
    // serves the breakdown document alone.
    TBreakdownTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                       bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                       TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TBreakdownType BreakdownType() const { return FBreakdownType; }

    // Sixteen non-breaking spaces: what an empty figure of a closing line
    // shows, so that its underline is seen.
    static QString UnderlineFiller();

    // --- Overrides of the template base
    void DefaultValues() override;
    // The title by kind: the base's court heading calls this hook last.
    void ExportHeadingTail(TExportingDocument* Doc) override;
    void ApplyPageSettings(TExportingDocument* Doc) override;
    // The whole document; a document other than a breakdown gets the styles
    // and page settings and no section. The section is ended on every path.
    void RTFExport(TExportingDocument* Doc) override;
    TExportTemplateKind ExportTemplateKind() const override;

    // --- The line operations of the layouts. Amount and VAT may be changed:
    // on a closing line an empty one becomes the underline filler.
    virtual void ExportItemLine(const QString& Description, const QString& Time, QString& Amount, QString& Vat,
                                bool Closing, bool NoTime, const QStringList* Notes);
    virtual void ExportDisbLine(const QString& Description, QString& Amount, QString& Vat, bool Closing,
                                const QStringList* Notes);
    virtual void ExportRatesLine(const QString& Description, const QString& Rate) = 0;
    virtual void ExportTitleBlock(const QString& Title, bool Ruled, const QStringList* Notes) = 0;

    // Whether every part of the breakdown with one rates category uses a
    // category of the same name (case ignored); false when some part has
    // more than one rates entry or there is no breakdown.
    static bool HasSingleRatesCategory(const TBreakdown* Breakdown);

protected:
    void SetBreakdownType(TBreakdownType Value) { FBreakdownType = Value; }

    // A layout's figures of a closing line: "{\ul " + text + "}".
    static QString Underlined(const QString& Figure);

private:
    // A phrase evaluated against Obj (no data object when null).
    QString Text(const TExportPhrase* Phrase, TkrObj* Obj);
    // One line of the body; remembers whether it closed a block.
    void ItemLine(const QString& Description, const QString& Time, QString Amount, QString Vat, bool Closing,
                  bool NoTime = false, const QStringList* Notes = nullptr);
    void DisbLine(const QString& Description, QString Amount, QString Vat, bool Closing,
                  const QStringList* Notes = nullptr);
    void Simple(const QString& s);
    void ExportBlankRow();
    // A blank line unless the block's last line closed it.
    void BlankUnlessClosed();

    void ExportBreakdownBody(TBreakdown* Doc);
    void ExportBreakdownPart(TBreakdown* Doc, TBreakdownPart* Part);
    void ExportRatesUtilised(TBreakdown* Doc, TBreakdownPart* Part);
    void ExportSection(TBreakdown* Doc, TBreakdownSection* Section, int Index, const TGridObject* L);
    void ExportCategoryLines(TExportingList* List, const QString& Heading, const TGridObject* L);
    void ExportPartySection(TBreakdown* Doc, TBreakdownSection* Section, const TGridObject* L);
    void ExportSinglePartyWork(TBreakdown* Doc, TBreakdownPart* Part, const TGridObject* L);
    void ExportSinglePartyLine(TBreakdown* Doc, TBreakdownPart* Part, TBreakdownSinglePartyItem* Single,
                               const TExportPhrase* Phrase, TBreakdownPartySections Kind, const TGridObject* L);
    void ExportSACBlock(TBreakdown* Doc, TBreakdownPart* Part);
    void ExportSuccessFeeBlock(TBreakdown* Doc, TBreakdownPart* Part, const TGridObject* L, bool OnCosts);
    void ExportDisbSection(TBreakdown* Doc, TBreakdownSection* Section, int Kind, const TGridObject* D);
    void ExportCounselSuccessFees(TBreakdown* Doc, TBreakdownPart* Part, const TGridObject* D);
    void ExportPartSummary(TBreakdown* Doc);
    void ExportClosingBlock(TBreakdown* Doc);

    TBreakdownType FBreakdownType = TBreakdownType::btBreakdown;
    bool FLastClosed = false;
};
