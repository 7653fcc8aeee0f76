#pragma once

#include <QDialog>
#include <QImage>

// Minimal picture viewer until the full one exists: the requested picture
// full screen on black, closed by Escape or any click.
class VisionneuseProvisoire : public QDialog
{
    Q_OBJECT
public:
    explicit VisionneuseProvisoire(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};
