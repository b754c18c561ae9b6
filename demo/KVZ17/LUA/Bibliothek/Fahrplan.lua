-- Fahrplan: Abfahrtszeiten je Gleis (Minuten nach der vollen Stunde)
local Fahrplan = {
  ["Gleis 1"] = { 5, 35 },
  ["Gleis 2"] = { 12, 42 },
  ["Güterzug"] = { 50 },
}

function Fahrplan.naechste(gleis, minute)
  for _, m in ipairs(Fahrplan[gleis] or {}) do
    if m >= minute then
      return m
    end
  end
  return nil
end

return Fahrplan
