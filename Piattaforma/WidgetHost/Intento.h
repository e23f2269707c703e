#pragma once

namespace widgethost {

// An action a widget's control runs. The host calls perform() off the main thread; what
// it throws is the intent's failure.
class Intento {
public:
    virtual ~Intento() = default;
    virtual void perform() = 0;
};

} // namespace widgethost
