// The four-column bill as ordinary paragraphs: the claimed figures at
// right-aligned tab stops, the group and column headings in the page
// header, underscore rules under totals, graphic column lines. The
// allowed group exists only as headings and rules.
#pragma once

#include "export/columnbills/columnsettings.h"
#include "export/columnbills/fourcolumn.h"

class T4ColTrad : public T4Column
{
public:
    using T4Column::T4Column;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    int32_t TextLeft = 624;
    int32_t TextIndentLeft = 1191;
    int32_t TextRight = 5545;
    int32_t TextIndentRight = 6412;
    int32_t NumberLeft = 42;
    int32_t AmountRight = 6160;
    int32_t VatRight = 7600;
    int32_t TotalRight = 9100;
    int32_t VatAllowedRight = 10200;
    int32_t TotalAllowedRight = 11198;

    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void ApplyPageSettings(TExportingDocument* Doc) override;
    void ApplyStyles() override;
    void ColumnValues(QStringList& List) override;
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;
    using T4Column::TranslateDataObj;
    TDataAnswer TranslateDataObj(const QString& Field, const QString& Format) override;
    bool SupportsTableLines() const override;
    void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount, const TRTFText& Vat,
                   const TRTFText& Total, const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules,
                   bool DoAmountLines, bool LineAbove, bool LineBelow, const QStringList* Notes) override;

private:
    using TField = kr::columns::TPositionField<T4ColTrad>;
    static const TField Fields[10];
    // The field shown on line 14 + i in the current order.
    int32_t T4ColTrad::* FieldOnLine(int i) const;
};
