// The central-funds bill as ordinary paragraphs: the three-column
// traditional layout's tab stops and rules, with "Allowed" in the page
// header centred over a column no line ever fills, and totals ruled by 48
// underscores.
#pragma once

#include "export/columnbills/centralfunds.h"
#include "export/columnbills/columnsettings.h"

class TCentralFundsTrad : public TCentralFunds
{
public:
    using TCentralFunds::TCentralFunds;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    int32_t TextLeft = 624;
    int32_t TextIndentLeft = 1191;
    int32_t TextRight = 5545;
    int32_t TextIndentRight = 6412;
    int32_t NumberLeft = 42;
    int32_t AmountRight = 6160;
    int32_t VatRight = 7600;
    int32_t DisbsRight = 9100;
    int32_t ProfitRight = 10200;
    // Kept, listed and answered as a token, though no style stops there.
    int32_t AmountAllowedRight = 11198;

    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void ApplyPageSettings(TExportingDocument* Doc) override;
    void ApplyStyles() override;
    void ColumnValues(QStringList& List) override;
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;
    using TCentralFunds::TranslateDataObj;
    TDataAnswer TranslateDataObj(const QString& Field, const QString& Format) override;
    bool SupportsTableLines() const override;
    void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount, const TRTFText& Vat,
                   const TRTFText& Disbs, const TRTFText& Profit, const QString& Style, bool DoIndent,
                   bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                   const QStringList* Notes) override;

private:
    using TField = kr::columns::TPositionField<TCentralFundsTrad>;
    static const TField Fields[10];
};
