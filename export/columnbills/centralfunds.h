// The central-funds bill: the three-column bill with a fourth money column
// for the amounts allowed, which the bill always leaves empty for the
// assessing officer to fill in. Its profit-costs column is headed
// "Charges".
//
// The class adds the allowed column's position and heading, its entries in
// the column settings, its pence line among the graphic column lines and
// its centre. The table and traditional layouts derive from it.
#pragma once

#include "export/columnbills/threecolumn.h"

#include <QtCore/QString>

#include <cstdint>

class TCentralFunds : public T3Column
{
public:
    using T3Column::T3Column;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Right edge of the amount-allowed column (twips) and its heading (an
    // RTF fragment).
    int32_t AmountAllowedCol = 11282;
    QString AmountAllowedHeading = QStringLiteral("Amount \\par Allowed");

    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void ColumnValues(QStringList& List) override;
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;
    void SetupGraphicColumnLines(TExportingBill* Bill) override;

    // Centred between the profit-costs edge and the allowed edge.
    virtual int32_t GetAmountAllowedCentre() const;
};
