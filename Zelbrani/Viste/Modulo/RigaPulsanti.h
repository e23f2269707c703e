#pragma once

#include <QWidget>

// Three buttons on one row (the first at the leading edge, the other two at the trailing
// one) when they fit; otherwise the first above the other two, leading-aligned.
class RigaPulsanti final : public QWidget {
    Q_OBJECT
public:
    RigaPulsanti(QWidget* primo, QWidget* secondo, QWidget* terzo, QWidget* genitore = nullptr);

    bool inRiga() const { return inRiga(width()); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    static constexpr int spazio = 8;
    bool inRiga(int larghezza) const;
    int larghezzaRiga() const;
    int altezzaRiga() const;
    QWidget* primo_;
    QWidget* secondo_;
    QWidget* terzo_;
};
