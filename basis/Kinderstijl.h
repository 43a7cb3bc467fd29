#pragma once

#include <QProxyStyle>

class QFontMetrics;

// The program's style: Fusion, with what a child must hit sized for a child's hand. The
// mark of an option button or a check box is as high as the letters of its caption, and
// a horizontal scroll bar has square arrow buttons as high as the bar, with arrows that
// fill them, and a slider as wide as an arrow button. The controls themselves keep their
// places and sizes; everything grows with the scale of the run, as the letters do.
class Kinderstijl : public QProxyStyle
{
    Q_OBJECT
public:
    Kinderstijl();

    // The side of the mark of an option button or a check box with this caption letter.
    static int Merkmaat(const QFontMetrics& maat);

    int pixelMetric(PixelMetric metriek, const QStyleOption* optie = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl besturing, const QStyleOptionComplex* optie,
                         SubControl deel, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl besturing, const QStyleOptionComplex* optie,
                            QPainter* schilder, const QWidget* widget = nullptr) const override;
};
