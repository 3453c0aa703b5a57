#pragma once

#include "forms/common/FormBase.h"

namespace qor {

/// What a form class derives from. It gives the class its `create`; FormBase has the rest.
///
///     class FormExampleUI : public Form<FormExampleUI> {
///     public:
///         explicit FormExampleUI(Parameters&& parameters) : Form(std::move(parameters)) { closeOnBackKey(); }
///     };
template <class Self>
class Form : public cc::CreateSimpleT<Self, FormBase> {
protected:
    explicit Form(FormBase::Parameters&& parameters) : cc::CreateSimpleT<Self, FormBase>(std::move(parameters)) {}
};

} // namespace qor
