// Pictures are embedded as PNG: the image is decoded and encoded with Qt,
// which keeps QtGui inside this one file.
#include "writers/rtfengine.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

TRTFText TkrRTFEngine::Picture(const QByteArray& Image, int32_t X, int32_t Y) const
{
    const QImage Picture = QImage::fromData(Image);
    if (Picture.isNull())
        return TRTFText();
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    if (!Picture.save(&Buffer, "PNG"))
        return TRTFText();
    const int w = Picture.width();
    const int h = Picture.height();
    if (X == -1)
        X = w * 15;
    if (Y == -1)
        Y = h * 15;
    QString Out = QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4"
                                 "\\picscalex100\\picscaley100 ")
                      .arg(w).arg(h).arg(X).arg(Y);
    Out += QString::fromLatin1(Png.toHex().toUpper());
    Out += u'}';
    return TRTFText::Fragment(Out);
}
