#pragma once
// A behaviour that writes every hook it receives into a shared log, for tests
// that check which hooks run, on which object, in which order.
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Describe.h"
#include "core/Engine.h"

namespace testing_support {

inline std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public bs::Behaviour {
public:
    BS_TYPE()
    std::string label;
    int clicks = 0;
    bs::ObjectRef target;

    void log(const std::string& what) const {
        hookLog().push_back(std::to_string(bs::engine().time().frame) + ":" + label + ":" + what);
    }
    void onCreate() override { log("create"); }
    void onStart() override { log("start"); }
    void onFixedStep() override { log("fixed"); }
    void onFrame() override { log("frame"); }
    void onTriggerEnter(bs::GameObject& o) override { log("triggerEnter:" + o.name()); }
    void onTriggerExit(bs::GameObject& o) override { log("triggerExit:" + o.name()); }
    void onCollisionEnter(bs::GameObject& o) override { log("collisionEnter:" + o.name()); }
    void onCollisionStay(bs::GameObject& o) override { log("collisionStay:" + o.name()); }
    void click() {
        ++clicks;
        log("click");
    }
    void clickWith(int n) {
        clicks += n;
        log("click" + std::to_string(n));
    }
    // Reaches through target: raises MissingObject when it is gone.
    void poke() {
        log("poke");
        target->setName(target->name());
        log("poked");
    }
};

inline const bs::TypeInfo& Recorder::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Recorder>("Recorder")
                                      .field<&Recorder::label>("label")
                                      .field<&Recorder::clicks>("clicks")
                                      .field<&Recorder::target>("target")
                                      .action<&Recorder::click>("click")
                                      .action<&Recorder::clickWith>("clickWith")
                                      .action<&Recorder::poke>("poke");
    return t;
}

// Log lines that contain needle.
inline std::vector<std::string> logged(const std::string& needle) {
    std::vector<std::string> out;
    for (const std::string& l : hookLog())
        if (l.find(needle) != std::string::npos) out.push_back(l);
    return out;
}

}  // namespace testing_support
