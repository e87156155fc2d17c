#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

/// Where the game finds the phone and the outside services. The program provides one of each interface
/// before the first scene; a test may provide its own.
namespace platform {

template <class Interface>
inline std::shared_ptr<Interface> provided;

template <class Interface>
void Provide(std::shared_ptr<std::type_identity_t<Interface>> service) {
    provided<Interface> = std::move(service);
}

/// Throws `std::logic_error` when nothing was provided.
template <class Interface>
Interface& Get() {
    if (!provided<Interface>)
        throw std::logic_error(std::string("No service for ") + typeid(Interface).name());
    return *provided<Interface>;
}

}  // namespace platform
