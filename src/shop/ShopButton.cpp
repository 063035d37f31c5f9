#include "shop/ShopButton.h"

#include "core/Describe.h"

template <const shop::Kind& K>
const bs::TypeInfo& ShopButton<K>::typeInfo() {
    using T = ShopButton<K>;
    static const bs::TypeInfo t = bs::describe<T>(K.type)
                                      .template action<&T::startCheck>("intiationbutton")
                                      .template action<&T::buy>(K.buyAction)
                                      .template action<&T::select>("attribuevaleur");
    return t;
}

template <const shop::Kind& K>
void ShopButton<K>::startCheck() {
    shop::startCheck(gameObject(), table());
}
template <const shop::Kind& K>
void ShopButton<K>::buy() {
    shop::buy(gameObject(), table());
}
template <const shop::Kind& K>
void ShopButton<K>::select() {
    shop::select(gameObject(), table());
}

template class ShopButton<shop::characters>;
template class ShopButton<shop::platforms>;
template class ShopButton<shop::floors>;
