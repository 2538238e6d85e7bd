function v = case_column(c, table, name)
%CASE_COLUMN   One column of a case table, looked up by its name.
%   V = CASE_COLUMN(C, TABLE, NAME) returns column NAME of table TABLE ('bus', 'gen' or
%   'branch') of the decoded case C (named C.NAME), whose field TABLE_columns names the
%   columns in order.
%
%   Example:
%     c = jsondecode(fileread('examples/data/ieee/case14.json'));
%     c.name = 'case14';
%     Pd = case_column(c, 'bus', 'Pd');        % MW load of every bus
%
%   See also IEEE_CASE_INPUTS.
  k = find(strcmp(c.([table '_columns']), name));
  if numel(k) ~= 1
    error('case_column: the %s table of case %s has no column "%s"', table, c.name, name);
  end
  v = c.(table)(:, k);
end
