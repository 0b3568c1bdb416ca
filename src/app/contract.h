#pragma once

#include <memory>
#include <typeinfo>

namespace pelundo {

/// What an earlier folder may ask of a later one. The interfaces lie in app/contracts/, one file per feature.
///
/// A window's contract names its window in `static constexpr auto window`; the window class derives from it, and
/// callers reach it through opened<T>() and its kin (app/windows.h). A contract that belongs to no window is a
/// service: its feature provides one object for the whole run, and callers reach it through service<T>().
struct Contract {
  virtual ~Contract() = default;
};

namespace detail {
Contract* findService(const std::type_info& interface);
void setService(const std::type_info& interface, std::unique_ptr<Contract> implementation);
}  // namespace detail

/// The service, or null when no feature provides it.
template <class Interface>
Interface* service() {
  return static_cast<Interface*>(detail::findService(typeid(Interface)));
}

/// Called from a feature's registration: `provide<IReceipts>(std::make_unique<Receipts>())`.
template <class Interface>
void provide(std::unique_ptr<Interface> implementation) {
  detail::setService(typeid(Interface), std::move(implementation));
}

}  // namespace pelundo
