#pragma once
// The content of a loader window: painted over in the loaders' dark grey (WindowColours::kPanelBackground),
// it tells its window of every resize so that the window can lay out its panel again.

#include <QWidget>
#include <functional>

class LoaderSurface : public QWidget {
public:
    explicit LoaderSurface(std::function<void()> resized);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> resized_;
};
