// Registry of procedures by name, filled by the file-static registering
// objects of the procedure units during static initialisation.
#include <map>

#include "platform/wsbase.h"

namespace {

// Function-local, so that registering objects of any unit may use it during
// static initialisation, whatever the order of the units.
std::map<std::string, WSCprocFn>& registry() {
    static std::map<std::string, WSCprocFn> entries;
    return entries;
}

}  // namespace

WSCfunctionRegister::WSCfunctionRegister(const char* name, WSCprocFn fn) : name_(name ? name : ""), fn_(fn) {
    registry()[name_] = fn;
}

WSCfunctionRegister::~WSCfunctionRegister() {
    auto& r = registry();
    auto it = r.find(name_);
    // A later registration of the same name replaced ours: leave it.
    if (it != r.end() && it->second == fn_) r.erase(it);
}

WSCprocFn WSCfunctionRegister::lookup(const char* name) {
    if (!name) return nullptr;
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}
