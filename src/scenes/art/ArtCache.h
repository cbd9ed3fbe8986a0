#pragma once

#include <map>
#include <memory>

// Art painted or modelled by code, made once per process and shared: the first build asks for
// it by the parameters it is made from and every later build (Next, Retry, a return to the menu)
// gets the same texture or mesh. Main thread only, like scene building.
template <class Key, class T>
class ArtCache {
public:
    // The art made from `key`, made by `make` the first time.
    template <class Make>
    std::shared_ptr<T> Get(const Key& key, Make&& make) {
        std::shared_ptr<T>& slot = _made[key];
        if (!slot) slot = make();
        return slot;
    }

private:
    std::map<Key, std::shared_ptr<T>> _made;
};
