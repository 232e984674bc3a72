#pragma once

#include <QProxyStyle>

// The application's style, except that the extension buttons of the menu bar and the toolbar
// fetch their icon when first drawn. Both make the button at start-up and show it only when
// they overflow, and the style's icon for it is an image file whose loading brings in every
// image format the system has.
class DeferredIconsStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes the style over.
    explicit DeferredIconsStyle(QStyle* style);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};
