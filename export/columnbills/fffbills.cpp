/*
 * Gives six concrete bills their class info, settings file name and row override on top of the
 * shared fixed-fee behaviour. A row written through the virtual ExportRow arrives in the override
 * here, which passes the texts through Styled and hands the results to the layout's own ExportRow.
 * The style comes from the flags TFFFColumnBill sets before it writes an item or a work-done
 * entry; while both flags are false, the texts go on unchanged.
 */
#include "export/columnbills/fffbills.h"

#include "core/framework/classinfo.h"

// Info is built on the first call and shared afterwards, so the returned reference stays valid and
// identifies the class by its address. The parent named is the plain layout, T3ColTable: the
// template class between the two has no entry of its own in the chain.
const TkrClassInfo& T3ColFFFTable::StaticClass()
{
    static const TkrClassInfo Info{"T3ColFFFTable", &T3ColTable::StaticClass(), nullptr};
    return Info;
}
// Virtual, so an object held through a base pointer still reports the class it was made as.
const TkrClassInfo& T3ColFFFTable::ClassType() const { return StaticClass(); }
const TkrClassInfo& T3ColFFFTrad::StaticClass()
{
    static const TkrClassInfo Info{"T3ColFFFTrad", &T3ColTrad::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T3ColFFFTrad::ClassType() const { return StaticClass(); }
const TkrClassInfo& T4ColFFFTable::StaticClass()
{
    static const TkrClassInfo Info{"T4ColFFFTable", &T4ColTable::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T4ColFFFTable::ClassType() const { return StaticClass(); }
const TkrClassInfo& T4ColFFFTrad::StaticClass()
{
    static const TkrClassInfo Info{"T4ColFFFTrad", &T4ColTrad::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T4ColFFFTrad::ClassType() const { return StaticClass(); }
const TkrClassInfo& T6ColFFFTable::StaticClass()
{
    static const TkrClassInfo Info{"T6ColFFFTable", &T6ColTable::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T6ColFFFTable::ClassType() const { return StaticClass(); }
const TkrClassInfo& T6ColFFFTrad::StaticClass()
{
    static const TkrClassInfo Info{"T6ColFFFTrad", &T6ColTrad::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T6ColFFFTrad::ClassType() const { return StaticClass(); }

// The file name does not follow the class name and has to be spelled out here.
QString T3ColFFFTable::OldSettingsFileName() const { return QStringLiteral("3ColFixedFeeTableTemplate.xml"); }
QString T3ColFFFTrad::OldSettingsFileName() const { return QString(); }
QString T4ColFFFTable::OldSettingsFileName() const { return QStringLiteral("4ColFixedFeeTableTemplate.xml"); }
QString T4ColFFFTrad::OldSettingsFileName() const { return QString(); }
QString T6ColFFFTable::OldSettingsFileName() const { return QString(); }
QString T6ColFFFTrad::OldSettingsFileName() const { return QString(); }

// Every row of an advocacy item italic, of an enhancement line bold.

void T3ColFFFTable::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                              const TRTFText& Vat, const TRTFText& Disbs, const TRTFText& Profit,
                              const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules,
                              bool DoAmountLines, bool LineAbove, bool LineBelow, const QStringList* Notes)
{
    // The qualified call is needed: an unqualified ExportRow would come straight back to this
    // override and never end. The description is marked as such because Styled leaves an empty one
    // alone, whereas an empty amount in a table is still wrapped. In an advocacy row, an amount of
    // 12.50 goes on as "{\i 12.50}" and an empty VAT as "{\i }". Number is passed as it is, since
    // RowNumberText is where the number gets its style.
    T3ColTable::ExportRow(Number, Styled(Description, true), Styled(Amount, false), Styled(Vat, false),
                          Styled(Disbs, false), Styled(Profit, false), Style, DoIndent, DoAmount, DoSchedules,
                          DoAmountLines, LineAbove, LineBelow, Notes);
}

void T3ColFFFTrad::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                             const TRTFText& Vat, const TRTFText& Disbs, const TRTFText& Profit, const QString& Style,
                             bool DoIndent, bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove,
                             bool LineBelow, const QStringList* Notes)
{
    // The same path as in the table bill, but here Styled leaves an empty amount empty, so an
    // advocacy row without VAT passes on no RTF group for it.
    T3ColTrad::ExportRow(Number, Styled(Description, true), Styled(Amount, false), Styled(Vat, false),
                         Styled(Disbs, false), Styled(Profit, false), Style, DoIndent, DoAmount, DoSchedules,
                         DoAmountLines, LineAbove, LineBelow, Notes);
}

void T4ColFFFTable::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                              const TRTFText& Vat, const TRTFText& Total, const QString& Style, bool DoIndent,
                              bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                              const QStringList* Notes)
{
    // Four columns carry VAT and one total, so there are no separate disbursement and profit texts
    // to style.
    T4ColTable::ExportRow(Number, Styled(Description, true), Styled(Amount, false), Styled(Vat, false),
                          Styled(Total, false), Style, DoIndent, DoAmount, DoSchedules, DoAmountLines, LineAbove,
                          LineBelow, Notes);
}

void T4ColFFFTrad::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                             const TRTFText& Vat, const TRTFText& Total, const QString& Style, bool DoIndent,
                             bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                             const QStringList* Notes)
{
    T4ColTrad::ExportRow(Number, Styled(Description, true), Styled(Amount, false), Styled(Vat, false),
                         Styled(Total, false), Style, DoIndent, DoAmount, DoSchedules, DoAmountLines, LineAbove,
                         LineBelow, Notes);
}

void T6ColFFFTable::ExportRow(const QString& Number, const TRTFText& Desc, const TRTFText& Amount,
                              const TMoney& Money, const QString& Style, bool DoIndent, bool DoAmount,
                              bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                              const QStringList* Notes)
{
    // The six figures are matched to TMoney by position, so their order must stay that of its
    // members; a swap would compile and put amounts in the wrong columns. A styled copy is built
    // because Money is const.
    const TMoney M{Styled(Money.CLSVat, false), Styled(Money.CLSDisbs, false), Styled(Money.CLSProfit, false),
                   Styled(Money.IPVat, false),  Styled(Money.IPDisbs, false),  Styled(Money.IPProfit, false)};
    T6ColTable::ExportRow(Number, Styled(Desc, true), Styled(Amount, false), M, Style, DoIndent, DoAmount,
                          DoSchedules, DoAmountLines, LineAbove, LineBelow, Notes);
}

void T6ColFFFTrad::ExportRow(const QString& Number, const TRTFText& Desc, const TRTFText& Amount,
                             const TMoney& Money, const QString& Style, bool DoIndent, bool DoAmount,
                             bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                             const QStringList* Notes)
{
    const TMoney M{Styled(Money.CLSVat, false), Styled(Money.CLSDisbs, false), Styled(Money.CLSProfit, false),
                   Styled(Money.IPVat, false),  Styled(Money.IPDisbs, false),  Styled(Money.IPProfit, false)};
    // M goes on in place of Money; passing Money itself would leave the six figures plain beside a
    // styled description.
    T6ColTrad::ExportRow(Number, Styled(Desc, true), Styled(Amount, false), M, Style, DoIndent, DoAmount,
                         DoSchedules, DoAmountLines, LineAbove, LineBelow, Notes);
}
