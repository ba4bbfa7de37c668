/*
 * Turns table cells into triggers and commands. A cell holds items separated by ";", each a
 * factory name with optional parameters after ":", which are separated by ",". The common cell is
 * read first, so that items can refer to its entries by position.
 */
#include "reserve/pellam/guide/GuideFactories.h"

#include "base/Parse.h"
#include "base/Text.h"

namespace Pellam::GuideConfigParamProcess {
namespace {

template <class Product>
std::shared_ptr<Product> MakeItem(const std::string& item, const Args& common, std::string_view failure) {
    // "Name:a,b" gives "Name" and "a,b". Only the first two parts are used, so a parameter text
    // can't contain ":" itself.
    const std::vector<std::string> parts = Base::Split(item, ':');
    const auto product = GuideFactory<Product>::S()->Create(parts[0]);
    if (!product) {
        Log::e("{0}{1}", failure, parts[0]);
    } else if (parts.size() > 1) {
        ERunner::Run([&] { product->SetParam(ProcessParam(parts[1], common)); });
    }
    return product;
}

Args LoadCommon(std::string_view cell, std::string_view failure) {
    const std::vector<std::string> entries = Base::Split(cell, ';');
    std::vector<Arg> common(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].find(':') == std::string::npos) {
            common[i] = entries[i];
        } else if (const auto object = MakeItem<IRuntimeParam>(entries[i], Args(common), failure)) {
            common[i] = object;
        }
    }
    return Args(std::move(common));
}

template <class Product>
std::vector<std::shared_ptr<Product>> LoadItems(std::string_view cell, std::string_view commonCell,
                                                std::string_view itemFailure, std::string_view commonFailure) {
    if (cell.empty()) return {};
    const Args common = LoadCommon(commonCell, commonFailure);
    std::vector<std::shared_ptr<Product>> products;
    for (const std::string& item : Base::Split(cell, ';')) {
        if (item.empty()) continue;
        // An item that can't be made is logged and left out, and the rest still load.
        if (auto product = MakeItem<Product>(item, common, itemFailure)) products.push_back(std::move(product));
    }
    return products;
}

}  // namespace

Args ProcessParam(std::string_view paramMsg, const Args& commonParams) {
    if (paramMsg.empty()) return Args::Absent();
    Args values;
    for (const std::string& value : Base::Split(paramMsg, ',')) {
        // With the common cell "hello;world", the parameters "5,#1,#9" become "5", "world" and
        // null. The null keeps the parameters after it at their index.
        if (commonParams.IsAbsent() || !value.starts_with('#')) {
            values.Add(value);
        } else if (const int index = Base::ParseInt(value.substr(1)).value_or(-1);
                   index >= 0 && index < std::ssize(commonParams)) {
            values.Add(commonParams[index]);
        } else {
            Log::w("Invalid Param For Process:{0}", paramMsg);
            values.Add(nullptr);
        }
    }
    return values;
}

std::vector<std::shared_ptr<ITrigger>> LoadTriggers(std::string_view context, std::string_view common) {
    return LoadItems<ITrigger>(context, common, "Create Trigger Failed:", "Create Runtime Param Failed:");
}

std::vector<std::shared_ptr<AbstractGuideCommand>> LoadCommands(std::string_view context, std::string_view common) {
    return LoadItems<AbstractGuideCommand>(context, common, "Create Command Failed:", "Create RuntimeParam Failed:");
}

}  // namespace Pellam::GuideConfigParamProcess
