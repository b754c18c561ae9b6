-- Veraltet, nicht mehr verwenden.
return {}
