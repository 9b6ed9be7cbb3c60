// Where the breakdown's lines land on the page. The table layout writes
// every line as one borderless RTF table row whose cells end at fixed
// column positions; the traditional layout writes every line as one
// paragraph in a named style whose tab stops place the columns. Each
// layout serves the breakdown of costs and, through a subclass that only
// sets the kind, the statement of costs for summary assessment and the
// Court of Protection short-form bill.
//
// The column positions (twips from the left margin) are kept in the
// template's settings file after the common settings, so that a position
// edited in the templates window lasts through later exports and restarts.
#pragma once

#include "forms/breakdownprint.h"

#include <array>

// A layout's stored position: its settings key, its line in the templates
// window's column list, and the field.
template <class T>
struct TBreakdownColumnField
{
    const char* Key;
    const char* Label;
    int32_t T::* Field;
};

class TBreakdownTableTemplate : public TBreakdownTemplate
{
public:
    using TBreakdownTemplate::TBreakdownTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    int32_t DescCol() const { return FDescCol; }
    int32_t TimeCol() const { return FTimeCol; }
    int32_t AmountCol() const { return FAmountCol; }
    int32_t VatCol() const { return FVatCol; }

    // Copies the column positions only from a template of this layout.
    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void ExportCourtText(const QString& s, const QString& s2, bool Tramlines, const QStringList* Notes) override;
    void ExportSimpleText(const QString& s) override;
    void ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                             const QStringList* Notes) override;
    // "Description=", "Time=", "Amount=", "VAT=", in centimetres.
    void ColumnValues(QStringList& List) override;
    // Row 0 to 3 of ColumnValues; a value that is no number or negative, or
    // unchanged, is ignored.
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;

    void ExportItemLine(const QString& Description, const QString& Time, QString& Amount, QString& Vat, bool Closing,
                        bool NoTime, const QStringList* Notes) override;
    void ExportDisbLine(const QString& Description, QString& Amount, QString& Vat, bool Closing,
                        const QStringList* Notes) override;
    void ExportRatesLine(const QString& Description, const QString& Rate) override;
    void ExportTitleBlock(const QString& Title, bool Ruled, const QStringList* Notes) override;

private:
    static const std::array<TBreakdownColumnField<TBreakdownTableTemplate>, 4>& PositionFields();

    int32_t FDescCol = 4000;
    int32_t FTimeCol = 7800;
    int32_t FAmountCol = 9400;
    int32_t FVatCol = 11000;
};

class TBreakdownTradTemplate : public TBreakdownTemplate
{
public:
    using TBreakdownTemplate::TBreakdownTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    int32_t TimeLeft() const { return FTimeLeft; }
    int32_t AmountRight() const { return FAmountRight; }
    int32_t VatRight() const { return FVatRight; }
    int32_t RatesRight() const { return FRatesRight; }
    int32_t PartyLeft() const { return FPartyLeft; }

    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void ExportCourtText(const QString& s, const QString& s2, bool Tramlines, const QStringList* Notes) override;
    void ExportSimpleText(const QString& s) override;
    void ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                             const QStringList* Notes) override;
    // The six paragraph styles and their tab stops.
    void ApplyStyles() override;
    // "Time Left=", "Amount Right=", "VAT Right=", "Party Left=",
    // "Rates Right=", in centimetres.
    void ColumnValues(QStringList& List) override;
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;

    void ExportItemLine(const QString& Description, const QString& Time, QString& Amount, QString& Vat, bool Closing,
                        bool NoTime, const QStringList* Notes) override;
    void ExportDisbLine(const QString& Description, QString& Amount, QString& Vat, bool Closing,
                        const QStringList* Notes) override;
    void ExportRatesLine(const QString& Description, const QString& Rate) override;
    void ExportTitleBlock(const QString& Title, bool Ruled, const QStringList* Notes) override;

private:
    static const std::array<TBreakdownColumnField<TBreakdownTradTemplate>, 5>& PositionFields();

    int32_t FTimeLeft = 4800;
    int32_t FAmountRight = 7940;
    int32_t FVatRight = 9780;
    int32_t FRatesRight = 4000;
    int32_t FPartyLeft = 1500;
};

// The statement of costs for summary assessment: the schedules are built
// for summary assessment.
class TSASTableTemplate : public TBreakdownTableTemplate
{
public:
    TSASTableTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                      bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                      TGridObject* aParent = nullptr);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
};

class TSASTradTemplate : public TBreakdownTradTemplate
{
public:
    TSASTradTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                     bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                     TGridObject* aParent = nullptr);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
};

// The Court of Protection short-form bill.
class TCOPTableTemplate : public TBreakdownTableTemplate
{
public:
    TCOPTableTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                      bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                      TGridObject* aParent = nullptr);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TCOPTradTemplate : public TBreakdownTradTemplate
{
public:
    TCOPTradTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                     bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                     TGridObject* aParent = nullptr);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

namespace kr {
// The six classes, known by name to the class registry and the template
// factory.
void RegisterBreakdownTemplateClasses();
} // namespace kr
