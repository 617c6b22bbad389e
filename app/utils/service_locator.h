#pragma once
// Type-keyed registry of lazily created singletons. A service is created by its factory at its
// first lookup and lives until the process exits.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace lumivanta {

class ServiceLocator
{
public:
    // Each type is registered once; a second registration throws and leaves the first in place.
    template<typename T>
    void registerLazySingleton(std::function<T *()> factory)
    {
        auto [it, added] = _entries.try_emplace(std::type_index(typeid(T)));
        if (!added)
            throw std::logic_error(std::string("service registered twice: ") + typeid(T).name());
        it->second.factory = [factory] { return static_cast<void *>(factory()); };
    }

    template<typename T>
    T &get()
    {
        auto it = _entries.find(std::type_index(typeid(T)));
        if (it == _entries.end())
            throw std::logic_error(std::string("service not registered: ") + typeid(T).name());
        Entry &e = it->second;
        if (!e.instance)
            e.instance = e.factory();
        return *static_cast<T *>(e.instance);
    }

    template<typename T>
    bool isRegistered() const { return _entries.count(std::type_index(typeid(T))) != 0; }

    template<typename T>
    bool isCreated() const
    {
        auto it = _entries.find(std::type_index(typeid(T)));
        return it != _entries.end() && it->second.instance != nullptr;
    }

    // Tests only: forget every registration. Instances are deliberately leaked, as in the product.
    void resetForTests() { _entries.clear(); }

private:
    struct Entry
    {
        std::function<void *()> factory;
        void *instance = nullptr;
    };
    std::unordered_map<std::type_index, Entry> _entries;
};

// The one registry of the runtime.
ServiceLocator &getIt();

} // namespace lumivanta
